// bundlepack: packs content into the patch folder layout that the client
// reads through file:// or HTTP.
//
//   bundlepack -o <patch folder> [--source DIR] [--tables DIR] <pack description>
//
// Exits 0 and prints the number of folders and bundles written, or 1 with the
// errors (the patch folder is then left as it was), or 2 on bad arguments.
#include <cstdio>
#include <string>

#include "BundlePack.h"

int main(int argc, char** argv) {
    bundlepack::PackOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "-o" && hasValue) options.out = argv[++i];
        else if (a == "--source" && hasValue) options.source = argv[++i];
        else if (a == "--tables" && hasValue) options.tables = argv[++i];
        else if (!a.empty() && a[0] != '-' && options.description.empty()) options.description = a;
        else {
            std::fprintf(stderr, "bundlepack: bad argument %s\n"
                                 "usage: bundlepack -o <patch folder> [--source DIR] [--tables DIR] <description>\n",
                         a.c_str());
            return 2;
        }
    }
    if (options.out.empty() || options.description.empty()) {
        std::fprintf(stderr, "usage: bundlepack -o <patch folder> [--source DIR] [--tables DIR] <description>\n");
        return 2;
    }
    bundlepack::PackResult r = bundlepack::Pack(options);
    for (const std::string& e : r.errors) std::fprintf(stderr, "bundlepack: %s\n", e.c_str());
    if (!r.errors.empty()) return 1;
    std::printf("bundlepack: %d folders, %d bundles in %s\n", r.folders, r.bundles, options.out.string().c_str());
    return 0;
}
