// tableimport: imports table sheets (tab-separated text, one file per table,
// named after the table asset without "C_") into table assets.
//
//   tableimport -o <asset folder> <sheet file or folder>...
//
// Bad cells are reported (file, table, row, column) and the import goes on
// to report the rest; a sheet with any error gets no asset. The exit status
// is 1 when any sheet was not imported (unreadable, naming no known table,
// with a row lost or changed, or its asset not written), 2 on a usage error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/tableimport/TableImport.h"

namespace {
int Usage() {
    std::fprintf(stderr, "usage: tableimport -o <asset folder> <sheet file or folder>...\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "-h" || a == "--help") {
            Usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            inputs.emplace_back(a);
        }
    }
    if (outDir.empty() || inputs.empty()) return Usage();

    int failed = 0;
    for (const auto& in : inputs) {
        std::error_code ec;
        if (std::filesystem::is_directory(in, ec)) {
            failed += TableImport::ImportFolder(in, outDir);
        } else {
            if (!TableImport::ImportFile(in, outDir)) ++failed;
        }
    }
    if (failed > 0) {
        std::fprintf(stderr, "tableimport: %d sheet(s) not imported\n", failed);
        return 1;
    }
    return 0;
}
