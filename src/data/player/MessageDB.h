#pragma once
// The store of the mail boxes. The data root makes it once and keeps it for the run;
// the server events fill it.
class MessageDB {
public:
    MessageDB() = default;
};
