#include "tools/tableimport/TableImport.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryDataTool.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableKernels.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/text/TextUtil.h"
#include "tools/tableimport/SheetAssetStream.h"
#include "tools/tableimport/TabSheet.h"
#include "tools/tableimport/TableAssetEncoder.h"
#include "tools/tableimport/TableImportOps.h"

namespace {
// Whether the text holds what only a read of the whole sheet for its issues
// can report on: a quote (a quoted cell may run over lines), or bytes that
// are not UTF-8.
bool HasTextIssue(std::string_view text) {
    return TableKernels::Active().quoteOrNonAscii(text) && (text.find('"') != std::string_view::npos || !engine::IsUtf8(text));
}

bool ParseStamp(std::string_view text, int64_t& value) {
    text = QueryDataTool::Trim(text);
    value = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) return false;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}

// Whether every cell of the row is empty (a row whose first cell holds
// something is not blank, which is all most rows need asking).
bool Blank(const TabSheetRowView& row) {
    return (row.cells.empty() || row.cells[0].empty()) && TabSheet::IsBlank(row);
}

// Where the rows of a sheet go: the table's row list, or a stream writing
// them as asset bytes.
class SheetRows {
public:
    virtual void SetImportVersion(float version, int64_t stamp) = 0;
    // Imports one row; its id.
    virtual int ImportSheetRow(const TabSheetRowView& row) = 0;

protected:
    ~SheetRows() = default;
};

class TableRows final : public SheetRows {
public:
    explicit TableRows(IQueryTableInfo& table) : m_Table(table), m_Ops(TableImportOps::Of(table)) {}
    void SetImportVersion(float version, int64_t stamp) override { m_Ops.setImportVersion(m_Table, version, stamp); }
    int ImportSheetRow(const TabSheetRowView& row) override {
        m_Ops.importSheetRow(m_Table, std::span<const std::string_view>(row.cells));
        return m_Table.GetRowID(m_Table.GetDataCount() - 1);
    }

private:
    IQueryTableInfo& m_Table;
    const TableImportOps::Ops& m_Ops;
};

class StreamRows final : public SheetRows {
public:
    explicit StreamRows(ISheetAssetStream& stream) : m_Stream(stream) {}
    void SetImportVersion(float version, int64_t stamp) override { m_Stream.SetImportVersion(version, stamp); }
    int ImportSheetRow(const TabSheetRowView& row) override {
        return m_Stream.ImportSheetRow(std::span<const std::string_view>(row.cells));
    }

private:
    ISheetAssetStream& m_Stream;
};

// Imports the rows of a sheet's text into `rows`, with every error line.
void ImportRows(std::string_view sheetText, SheetRows& rows) {
    // The text's issues come first. Only a quote or bytes that are not UTF-8
    // can give one (a cell of UTF-8 text cut at tabs and line ends is UTF-8),
    // so only then is the text read once more for them.
    if (HasTextIssue(sheetText)) {
        std::vector<TabSheetIssue> issues;
        TabSheetReader scan(sheetText, &issues);
        TabSheetRowView scratch;
        while (scan.Next(scratch)) {
        }
        for (const TabSheetIssue& issue : issues) {
            ExcelParserDebugTool::m_Row = issue.line;
            ExcelParserDebugTool::m_Col = issue.cell;
            ExcelParserDebugTool::LogError(" " + issue.what);
        }
    }
    float version = 1.0f;
    int64_t stamp = 0;
    bool captionsSeen = false;
    bool anything = false;
    size_t captionCells = 0;
    int captionLine = 0;
    // The id and sheet line of each imported row.
    struct RowId {
        int id;
        int line;
    };
    std::vector<RowId> ids;
    int lastLine = 0;  // the line of the last row read, 0 for none
    TabSheetReader reader(sheetText);
    TabSheetRowView row;
    while (reader.Next(row)) {
        lastLine = row.line;
        ExcelParserDebugTool::m_Row = row.line;
        ExcelParserDebugTool::m_Col = 0;
        if (Blank(row)) continue;
        anything = true;
        const std::string_view first = row.cells[0];
        if (!first.empty() && first[0] == '#') {
            const std::string_view value = row.cells.size() > 1 ? row.cells[1] : std::string_view();
            if (first == "#version" || first == "#stamp") {
                if (captionsSeen) {
                    ExcelParserDebugTool::m_Col = 1;
                    ExcelParserDebugTool::LogError(" " + std::string(first) + " must come before the column captions");
                    continue;
                }
                ExcelParserDebugTool::m_Col = 2;
                if (first == "#version") {
                    if (!QueryDataTool::ToFloat(value, version, false)) {
                        ExcelParserDebugTool::LogError(" 欄位字串錯誤(float)");
                        version = 1.0f;
                    }
                } else if (!ParseStamp(value, stamp)) {
                    ExcelParserDebugTool::LogError(" 欄位字串錯誤(long)");
                    stamp = 0;
                }
            }
            continue;
        }
        if (!captionsSeen) {
            captionsSeen = true;
            captionCells = row.cells.size();
            captionLine = row.line;
            rows.SetImportVersion(version, stamp);
            continue;
        }
        if (row.cells.size() != captionCells) {
            // Cells without a caption, or captions without a cell: the row
            // does not line up with its columns.
            ExcelParserDebugTool::m_Col = static_cast<int>(std::min(row.cells.size(), captionCells)) + 1;
            ExcelParserDebugTool::LogError(" the row has " + std::to_string(row.cells.size()) +
                                           " cells, the caption row " + std::to_string(captionCells));
        }
        ids.push_back({rows.ImportSheetRow(row), row.line});
    }
    if (!captionsSeen) rows.SetImportVersion(version, stamp);
    if (!anything || !captionsSeen) {
        ExcelParserDebugTool::m_Row = lastLine == 0 ? 1 : lastLine;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(anything ? " the sheet has no caption row and no rows" : " the sheet is empty");
    } else if (ids.empty()) {
        ExcelParserDebugTool::m_Row = captionLine;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogWarring(" the sheet has its caption row but no rows: the table is empty");
    }
    // A repeated id: the later row could never be found by its id. The rows
    // in id order, sheet order within an id (the sheet's own order when its
    // ids rise, as they mostly do), put each repeat after the first row of
    // its id; the repeats are told in sheet order.
    std::vector<uint64_t> order(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        order[i] = (uint64_t{static_cast<uint32_t>(ids[i].id) ^ 0x80000000u} << 32) | i;
    if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());
    struct Repeat {
        uint32_t row;
        uint32_t first;
    };
    std::vector<Repeat> repeats;
    size_t run = 0;  // where the rows of the current id begin in `order`
    for (size_t k = 1; k < order.size(); ++k) {
        if ((order[k] >> 32) != (order[run] >> 32)) {
            run = k;
            continue;
        }
        repeats.push_back({static_cast<uint32_t>(order[k]), static_cast<uint32_t>(order[run])});
    }
    std::sort(repeats.begin(), repeats.end(), [](const Repeat& a, const Repeat& b) { return a.row < b.row; });
    for (const Repeat& r : repeats) {
        ExcelParserDebugTool::m_Row = ids[r.row].line;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(" ID " + std::to_string(ids[r.row].id) + " repeats the row of line " +
                                       std::to_string(ids[r.first].line));
    }
}

// ---- the batch import ----

unsigned ThreadsToUse(unsigned asked) {
    if (asked != 0) return asked;
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : n;
}

// Runs task(k) for every k below `count` on up to `threads` threads (the
// caller's among them), each taking the next task no thread has taken yet.
template <class Task>
void RunTasks(size_t count, unsigned threads, const Task& task) {
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t k = next.fetch_add(1, std::memory_order_relaxed); k < count;
             k = next.fetch_add(1, std::memory_order_relaxed))
            task(k);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < std::min<size_t>(threads, count); ++t) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
}

void WriteLines(const std::vector<engine::LogEntry>& lines) {
    for (const engine::LogEntry& line : lines) engine::Log::Write(line.type, line.text);
}

// What the rows before the first data row of a sheet set.
struct SheetHead {
    float version = 1.0f;
    int64_t stamp = 0;
    size_t captionCells = 0;
    size_t dataAt = 0;  // where the text after the caption row begins
};

// The head of a sheet as ImportRows reads it; false when it has a line to
// write (a directive it cannot read, no caption row, a text issue).
bool ReadHead(std::string_view text, SheetHead& head) {
    TabSheetReader reader(text);
    TabSheetRowView row;
    // (The reader leaves out a byte-order mark.)
    size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (reader.Next(row)) {
        at += row.bytes;
        if (Blank(row)) continue;
        const std::string_view first = row.cells[0];
        if (!first.empty() && first[0] == '#') {
            const std::string_view value = row.cells.size() > 1 ? row.cells[1] : std::string_view();
            if (first == "#version" && !QueryDataTool::ToFloat(value, head.version, false)) return false;
            if (first == "#stamp" && !ParseStamp(value, head.stamp)) return false;
            continue;
        }
        head.captionCells = row.cells.size();
        head.dataAt = at;
        return !HasTextIssue(text.substr(0, at));
    }
    return false;
}

// The text from `from` on cut at line ends into pieces of about `bytes`
// bytes; none when a piece would begin with the bytes of a byte-order mark
// (which a reader of the piece would leave out).
std::vector<std::string_view> CutPieces(std::string_view text, size_t from, size_t bytes) {
    std::vector<std::string_view> pieces;
    while (from < text.size()) {
        size_t end = text.size();
        if (text.size() - from > bytes) {
            end = text.find('\n', from + bytes);
            end = end == std::string_view::npos ? text.size() : end + 1;
            if (text.substr(end).starts_with("\xEF\xBB\xBF")) return {};
        }
        pieces.push_back(text.substr(from, end - from));
        from = end;
    }
    return pieces;
}

// The rows of one piece of a sheet, read by a stream of its own.
struct SheetPiece {
    std::string_view text;
    std::unique_ptr<ISheetAssetStream> stream;
    std::vector<int> ids;
    bool clean = false;  // read with nothing to report
};

// A sheet of a batch: read whole by one thread (no pieces), or in pieces.
struct SheetPlan {
    SheetHead head;
    std::vector<SheetPiece> pieces;
    std::atomic<size_t> unread{0};  // pieces not read yet
};

// The data rows of a piece as ImportRows reads them after the caption row;
// false as soon as one would give a line (the sheet is then read whole, one
// row after another, for its lines).
bool ImportPiece(const SheetHead& head, SheetPiece& piece) {
    if (HasTextIssue(piece.text)) return false;
    TabSheetReader reader(piece.text);
    TabSheetRowView row;
    while (reader.Next(row)) {
        if (Blank(row)) continue;
        const std::string_view first = row.cells[0];
        if (!first.empty() && first[0] == '#') {
            if (first == "#version" || first == "#stamp") return false;
            continue;
        }
        if (row.cells.size() != head.captionCells) return false;
        piece.ids.push_back(piece.stream->ImportSheetRow(std::span<const std::string_view>(row.cells)));
    }
    return true;
}

// Cuts a large sheet whose streams join parts into pieces (none when it
// does not fit: it is then read whole).
void PlanPieces(const TableImport::SheetAssetJob& job, SheetPlan& plan, size_t pieceBytes) {
    std::vector<engine::LogEntry> lines;
    const engine::Log::Hold hold(lines);
    ExcelParserDebugTool::SetSource(job.fileName, job.type->className);
    std::unique_ptr<ISheetAssetStream> first = TableImportOps::OpenSheetAssetStream(*job.type->create());
    if (!first->JoinsParts() || !ReadHead(job.sheetText, plan.head) || !lines.empty()) return;
    const std::vector<std::string_view> texts = CutPieces(job.sheetText, plan.head.dataAt, pieceBytes);
    if (texts.size() < 2) return;
    plan.pieces.resize(texts.size());
    for (size_t k = 0; k < texts.size(); ++k) plan.pieces[k].text = texts[k];
    plan.pieces[0].stream = std::move(first);
    plan.unread = plan.pieces.size();
}

void ImportWhole(TableImport::SheetAssetJob& job, std::vector<engine::LogEntry>& lines) {
    const engine::Log::Hold hold(lines);
    job.built = TableImport::ImportSheetAsset(job.sheetText, job.fileName, *job.type, job.asset);
    job.errors = ExcelParserDebugTool::m_ParserError;
}

void ReadPiece(const TableImport::SheetAssetJob& job, SheetPlan& plan, SheetPiece& piece) {
    std::vector<engine::LogEntry> lines;
    const engine::Log::Hold hold(lines);
    ExcelParserDebugTool::SetSource(job.fileName, job.type->className);
    if (piece.stream == nullptr) piece.stream = TableImportOps::OpenSheetAssetStream(*job.type->create());
    piece.stream->SetImportVersion(plan.head.version, plan.head.stamp);
    piece.stream->ReserveForSheet(piece.text.size());
    piece.clean = ImportPiece(plan.head, piece) && lines.empty() && !ExcelParserDebugTool::m_ParserError;
}

// The pieces of a sheet joined into its asset; false when the sheet has a
// line to write (a piece did, or there are no rows, or an id repeats).
bool JoinPieces(TableImport::SheetAssetJob& job, SheetPlan& plan) {
    size_t rows = 0;
    for (const SheetPiece& piece : plan.pieces) {
        if (!piece.clean) return false;
        rows += piece.ids.size();
    }
    if (rows == 0) return false;
    std::vector<int> ids;
    ids.reserve(rows);
    for (const SheetPiece& piece : plan.pieces) ids.insert(ids.end(), piece.ids.begin(), piece.ids.end());
    if (std::adjacent_find(ids.begin(), ids.end(), [](int a, int b) { return a >= b; }) != ids.end()) {
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return false;
    }
    std::unique_ptr<ISheetAssetStream> joined = std::move(plan.pieces[0].stream);
    for (size_t k = 1; k < plan.pieces.size(); ++k) joined->JoinPart(std::move(plan.pieces[k].stream));
    job.asset = TableAssetEncoder::Encode(*joined);
    job.built = true;
    job.errors = false;
    return true;
}

// ImportSheetAssets with each sheet's lines kept in `lines` (one list a
// sheet), not written.
void ImportBatch(std::span<TableImport::SheetAssetJob> jobs, std::span<std::vector<engine::LogEntry>> lines,
                 unsigned threads, size_t pieceBytes) {
    threads = ThreadsToUse(threads);
    pieceBytes = std::max<size_t>(pieceBytes, 1);
    std::vector<SheetPlan> plans(jobs.size());
    // A sheet read whole, or one of its pieces; the largest are taken first.
    constexpr size_t kWhole = SIZE_MAX;
    struct Task {
        size_t job;
        size_t piece;
        size_t bytes;
    };
    std::vector<Task> tasks;
    for (size_t j = 0; j < jobs.size(); ++j) {
        const TableImport::SheetAssetJob& job = jobs[j];
        if (threads > 1 && job.type != nullptr && job.type->create != nullptr &&
            job.sheetText.size() / 2 >= pieceBytes)
            PlanPieces(job, plans[j], pieceBytes);
        if (plans[j].pieces.empty()) tasks.push_back({j, kWhole, job.sheetText.size()});
        for (size_t k = 0; k < plans[j].pieces.size(); ++k) tasks.push_back({j, k, plans[j].pieces[k].text.size()});
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.bytes > b.bytes; });
    RunTasks(tasks.size(), threads, [&](size_t t) {
        const Task& task = tasks[t];
        TableImport::SheetAssetJob& job = jobs[task.job];
        if (task.piece == kWhole) {
            if (job.type == nullptr) return;
            ImportWhole(job, lines[task.job]);
        } else {
            SheetPlan& plan = plans[task.job];
            ReadPiece(job, plan, plan.pieces[task.piece]);
            // The thread that reads a sheet's last piece joins the pieces,
            // or reads the sheet again whole when one had something to
            // report.
            if (plan.unread.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
            const engine::Log::Hold hold(lines[task.job]);
            if (JoinPieces(job, plan)) return;
            plan.pieces.clear();
            ImportWhole(job, lines[task.job]);
        }
    });
}
}  // namespace

std::shared_ptr<IQueryTableInfo> TableImport::ImportSheet(std::string_view sheetText, std::string_view fileName,
                                                          const QueryTableType& type) {
    ExcelParserDebugTool::SetSource(fileName, type.className);
    if (type.create == nullptr) {
        ExcelParserDebugTool::LogError("table class " + std::string(type.className) + " is not built");
        return nullptr;
    }
    std::shared_ptr<IQueryTableInfo> table = type.create();
    TableRows rows(*table);
    ImportRows(sheetText, rows);
    return table;
}

bool TableImport::ImportSheetAsset(std::string_view sheetText, std::string_view fileName, const QueryTableType& type,
                                   std::vector<uint8_t>& asset) {
    ExcelParserDebugTool::SetSource(fileName, type.className);
    asset.clear();
    if (type.create == nullptr) {
        ExcelParserDebugTool::LogError("table class " + std::string(type.className) + " is not built");
        return false;
    }
    const std::unique_ptr<ISheetAssetStream> stream = TableImportOps::OpenSheetAssetStream(*type.create());
    stream->ReserveForSheet(sheetText.size());
    StreamRows rows(*stream);
    ImportRows(sheetText, rows);
    asset = TableAssetEncoder::Encode(*stream);
    return true;
}

const QueryTableType* TableImport::TypeOfSheet(const std::filesystem::path& sheetFile) {
    std::string asset = "C_" + sheetFile.stem().string();
    return QueryTableTypes::FindByAsset(asset);
}

bool TableImport::ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(out.data(), size)) return false;
    return true;
}

bool TableImport::WriteFileAtomic(const std::filesystem::path& file, const void* data, size_t size) {
    return engine::AtomicFile::Write(file.string(), std::string_view(static_cast<const char*>(data), size));
}

void TableImport::ImportSheetAssets(std::span<SheetAssetJob> sheets, unsigned threads, size_t pieceBytes) {
    std::vector<std::vector<engine::LogEntry>> lines(sheets.size());
    ImportBatch(sheets, lines, threads, pieceBytes);
    for (const auto& sheet : lines) WriteLines(sheet);
}

bool TableImport::ImportFile(const std::filesystem::path& sheetFile, const std::filesystem::path& outDir) {
    return ImportFiles(std::span<const std::filesystem::path>(&sheetFile, 1), outDir) == 0;
}

int TableImport::ImportFiles(std::span<const std::filesystem::path> sheetFiles, const std::filesystem::path& outDir) {
    const unsigned threads = ThreadsToUse(0);
    const size_t n = sheetFiles.size();
    std::vector<std::vector<engine::LogEntry>> lines(n);  // each file's, written at the end
    // Each file's table and text.
    std::vector<const QueryTableType*> types(n);
    std::vector<std::string> texts(n);
    std::vector<char> read(n, 0);
    RunTasks(n, threads, [&](size_t i) {
        const engine::Log::Hold hold(lines[i]);
        types[i] = TypeOfSheet(sheetFiles[i]);
        if (types[i] == nullptr) {
            engine::Log::Error("Table import: " + sheetFiles[i].filename().string() +
                               " names no table (expected <table>.tsv for an asset C_<table>)");
            return;
        }
        if (!ReadFile(sheetFiles[i], texts[i])) {
            engine::Log::Error("Table import: cannot read " + sheetFiles[i].string());
            return;
        }
        read[i] = 1;
    });
    std::vector<SheetAssetJob> jobs;
    std::vector<size_t> fileOf;  // the file of each job
    for (size_t i = 0; i < n; ++i) {
        if (!read[i]) continue;
        SheetAssetJob job;
        job.sheetText = texts[i];
        job.fileName = sheetFiles[i].filename().string();
        job.type = types[i];
        jobs.push_back(std::move(job));
        fileOf.push_back(i);
    }
    std::vector<std::vector<engine::LogEntry>> jobLines(jobs.size());
    ImportBatch(jobs, jobLines, threads, kPieceBytes);
    bool writing = false;
    for (size_t k = 0; k < jobs.size(); ++k) {
        std::vector<engine::LogEntry>& to = lines[fileOf[k]];
        to.insert(to.end(), std::make_move_iterator(jobLines[k].begin()), std::make_move_iterator(jobLines[k].end()));
        writing = writing || (jobs[k].built && !jobs[k].errors);
    }
    if (writing) {
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
    }
    std::vector<char> done(jobs.size(), 0);
    RunTasks(jobs.size(), threads, [&](size_t k) {
        const SheetAssetJob& job = jobs[k];
        const engine::Log::Hold hold(lines[fileOf[k]]);
        if (!job.built) return;
        if (job.errors) {
            // Some row was lost or changed: no asset, so the content build
            // stops here instead of shipping a table that differs from its
            // sheet.
            engine::Log::Error("Table import: " + job.fileName +
                               " not imported: its rows do not stand as written (see above)");
            return;
        }
        const std::filesystem::path out = outDir / (std::string(job.type->assetName) + std::string(kAssetExtension));
        if (!WriteFileAtomic(out, job.asset.data(), job.asset.size())) {
            engine::Log::Error("Table import: cannot write " + out.string());
            return;
        }
        done[k] = 1;
    });
    for (const auto& file : lines) WriteLines(file);
    return static_cast<int>(n) - static_cast<int>(std::count(done.begin(), done.end(), 1));
}

int TableImport::ImportFolder(const std::filesystem::path& sheetDir, const std::filesystem::path& outDir) {
    std::error_code ec;
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(sheetDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == kSheetExtension) sheets.push_back(entry.path());
    if (ec) {
        engine::Log::Error("Table import: cannot list " + sheetDir.string());
        return 1;
    }
    std::sort(sheets.begin(), sheets.end());
    return ImportFiles(sheets, outDir);
}
