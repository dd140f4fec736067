/*
 * Puts the calling thread's sheet position in front of each message and passes it to the log.
 * SetSource starts a sheet; the row and column stay 0 until the importing code sets them.
 */
#include "data/tables/ExcelParserDebugTool.h"

#include "engine/App.h"
#include "engine/Log.h"

namespace {
// The static initialiser runs once per process, even with several threads, so the reset is
// registered a single time.
void RegisterResetOnce() {
    static const bool registered = [] {
        engine::App::RegisterReset([] { ExcelParserDebugTool::Reset(); });
        return true;
    }();
    (void)registered;
}
}  // namespace

void ExcelParserDebugTool::Reset() {
    m_FileName.clear();
    m_TableName.clear();
    m_Row = 0;
    m_Col = 0;
    m_ParserError = false;
}

void ExcelParserDebugTool::SetSource(std::string_view fileName, std::string_view tableName) {
    RegisterResetOnce();
    m_FileName = fileName;
    m_TableName = tableName;
    m_Row = 0;
    m_Col = 0;
    m_ParserError = false;
}

std::string ExcelParserDebugTool::CombineExcelParserStr(std::string_view str) {
    RegisterResetOnce();
    std::string s = "轉檔錯誤 檔名:";
    s += m_FileName;
    s += " 表格:";
    s += m_TableName;
    s += " 第";
    s += std::to_string(m_Row);
    s += "列 第";
    s += std::to_string(m_Col);
    s += "行 ";
    s += str;
    return s;
}

void ExcelParserDebugTool::LogError(std::string_view str) {
    // The flag stays set through later info and warning lines, until SetSource or Reset clears it.
    m_ParserError = true;
    engine::Log::Error(CombineExcelParserStr(str));
}

void ExcelParserDebugTool::Log(std::string_view str) { engine::Log::Info(CombineExcelParserStr(str)); }

void ExcelParserDebugTool::LogWarring(std::string_view str) {
    engine::Log::Warning(CombineExcelParserStr(str));
}
