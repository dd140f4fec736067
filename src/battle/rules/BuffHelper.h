#pragma once
// The one way the program finds the row of a buff id: the buff table, then
// rows a host added at run time. While the scripted battle's buff injector is
// bound, the injected copies of buff rows answer for their ids first; the
// table's own rows are never changed.
#include <memory>

class BuffQueryRow;

class BuffHelper {
public:
    // Id 0: none, silently. Otherwise the injected copy (while the injector
    // is bound), the table's row, or the added row; none after the error
    // "GetBuffDataFromQueryRowAndTempData not found! buffID:{0}".
    static const BuffQueryRow* GetBuffDataFromQueryRowAndTempData(int buffID);
    // Keeps a row under its id, replacing an earlier one.
    static void AddNewTempBuff(const BuffQueryRow& row);
    // Keeps an injected copy of a buff row under its id, in force while a
    // buff injector is bound; gives the kept copy.
    static const BuffQueryRow* AddInjectedBuff(const BuffQueryRow& row);
};
