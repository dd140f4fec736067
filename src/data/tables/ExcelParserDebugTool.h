#pragma once
// Error reporter of the sheet import: every line names the sheet file, the
// table, the sheet row and the 1-based cell being filled, so that an author
// can find the bad cell. Also used at run time by the few load steps that
// convert texts; then file and table are empty and row and column 0.
//
// The state is the calling thread's: each thread of a batch import reports
// on the sheet it reads.
#include <string>
#include <string_view>

class ExcelParserDebugTool {
public:
    static inline thread_local std::string m_FileName;
    static inline thread_local std::string m_TableName;
    static inline thread_local constinit int m_Row = 0;
    static inline thread_local constinit int m_Col = 0;
    // Set by every error line, so the import can tell that a sheet had errors.
    static inline thread_local constinit bool m_ParserError = false;

    static void LogError(std::string_view str);
    static void Log(std::string_view str);
    static void LogWarring(std::string_view str);
    static std::string CombineExcelParserStr(std::string_view str);

    // Sets the sheet file and table named by the following lines (row and
    // column back to 0, error flag cleared).
    static void SetSource(std::string_view fileName, std::string_view tableName);

    // Back to the start-up state (empty names, row and column 0, no error).
    static void Reset();
};
