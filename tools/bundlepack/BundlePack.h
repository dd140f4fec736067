#pragma once
// The bundle packer: turns a pack description (JSON, docs/CONTENT.md "Pack
// descriptions") and the files it names into the patch folder layout:
// <out>/<platform>/<folder>/<bundle> for every bundle, one manifest bundle per
// folder, and the generated asset-to-bundle map tables.
#include <filesystem>
#include <string>
#include <vector>

namespace bundlepack {

struct PackOptions {
    std::filesystem::path description;  // the pack description
    std::filesystem::path source;       // where its files are (default: the description's folder)
    std::filesystem::path tables;       // the table assets folder ("@tables" in the description)
    std::filesystem::path out;          // the patch folder (replaced as a whole)
};

struct PackResult {
    int folders = 0;
    int bundles = 0;  // manifest bundles included
    std::vector<std::string> errors;
};

// Packs everything or nothing: on any error the output folder is left as it was.
PackResult Pack(const PackOptions& options);

}  // namespace bundlepack
