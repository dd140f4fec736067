// Mail requests: fetching and acting on mails, sending a personal mail and
// finding its recipient.
#include "data/player/MailData.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

void SendData::luaSendPersonalMail(int recipientID, const std::string& content) {
    Request("lua SendMail", "UISendMail", {recipientID, content});
}

void SendData::luaRequestMail(int requestType) {
    Request("lua RequestMail", "UIRequestMail", {requestType});
}

void SendData::luaMailAction(EMailType mailType, const std::vector<int>& mailIDList, EMailAction actionType) {
    Debug("lua MailAction");
    // The ids travel only in this stored list, so it must be written before the call, which
    // carries just their count. For mails 7, 9 and 12 the call passes 3; an empty list still goes
    // out, with 0.
    StoreList("MailActionIDs", mailIDList);
    NativeBridge::CallLuaScript("UIMailAction", {mailType, static_cast<int>(mailIDList.size()), actionType});
}

void SendData::luaMailSearchName(const std::string& searchName) {
    Request("lua MailSearchName", "UIMailSearchName", {searchName});
}
