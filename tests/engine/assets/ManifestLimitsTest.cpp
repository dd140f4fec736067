// What a manifest may name and what reading one may cost: names outside the
// bundle name form are refused by name, and hostile manifests up to the size
// bound are read (or refused) within four times their size (and a fixed
// part for the reader's own few buffers).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleManifest.h"
#include "support/HeapPeak.h"

namespace {

using engine::AssetBundleManifest;

constexpr const char* kHash = "00112233445566778899aabbccddeeff";

std::vector<uint8_t> B(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

std::string Entry(const std::string& name, const std::string& deps = "") {
    std::string e = R"({"name":")" + name + R"(","hash":")" + kHash + "\"";
    if (!deps.empty()) e += R"(,"dependencies":[)" + deps + "]";
    return e + "}";
}

std::string Manifest(const std::string& entries) { return R"({"manifest":1,"bundles":[)" + entries + "]}"; }

TEST(ManifestNames, ANameOutsideTheBundleNameFormIsRefusedByName) {
    const char* bad[] = {"../escape", "sub/../../x", "/etc/passwd", "q?x=1", "..", ".", "a b", "a\\\\b", "x#y",
                         "%2e%2e", "a//b", "a/", "a/./b"};
    for (const char* name : bad) {
        std::string error;
        EXPECT_FALSE(AssetBundleManifest::Parse(B(Manifest(Entry(name))), error)) << name;
        std::string shown = name;
        if (shown == "a\\\\b") shown = "a\\b";
        EXPECT_NE(error.find("manifest entry " + shown + " is not a bundle name"), std::string::npos) << error;
    }
    // A dependency outside the form cannot be a listed bundle.
    std::string error;
    EXPECT_FALSE(AssetBundleManifest::Parse(B(Manifest(Entry("a", "\"../b\""))), error));
    EXPECT_EQ(error, "manifest entry a depends on ../b, which it does not list");

    const char* good[] = {"m001_prefab", "ui-menu.v2", "A.b_c-9", "element/b2002s01.unity3d"};
    for (const char* name : good) {
        EXPECT_TRUE(AssetBundleManifest::IsBundleName(name)) << name;
        EXPECT_TRUE(AssetBundleManifest::Parse(B(Manifest(Entry(name))), error)) << name << ": " << error;
    }
    EXPECT_FALSE(AssetBundleManifest::IsBundleName(std::string(201, 'a')));
}

TEST(ManifestReading, ItsShapeIsCheckedAsTheValueTreeWouldBe) {
    struct Case {
        std::string text;
        std::string error;  // empty: read
    };
    const std::string e = Entry("a");
    const Case cases[] = {
        {Manifest(e + "," + Entry("b", R"("a")")), ""},
        // Keys the format does not use are passed over, however nested.
        {R"({"extra":{"x":[1,[2,{"y":null}]]},"bundles":[)" + e.substr(0, e.size() - 1) + R"(,"note":[1]}]})", ""},
        {"", "manifest is not a JSON object"},
        {"[1,2]", "manifest is not a JSON object"},
        {R"({"bundles":[)", "manifest is not a JSON object"},
        {R"({"manifest":1})", "manifest has no bundle list"},
        {R"({"bundles":{}})", "manifest has no bundle list"},
        {R"({"bundles":[1]})", "manifest entry without a name and a hash"},
        {R"({"bundles":[{"name":"a"}]})", "manifest entry without a name and a hash"},
        {R"({"bundles":[{"name":5,"hash":"00112233445566778899aabbccddeeff"}]})",
         "manifest entry without a name and a hash"},
        {R"({"bundles":[{"name":"a","hash":"123"}]})", "manifest entry a has a bad name or hash"},
        {R"({"bundles":[{"name":"a","hash":"00112233445566778899aabbccddeeff","dependencies":"b"}]})",
         "manifest entry a has bad dependencies"},
        {R"({"bundles":[{"name":"a","hash":"00112233445566778899aabbccddeeff","dependencies":[["b"]]}]})",
         "manifest entry a has bad dependencies"},
        {Manifest(e + "," + e), "manifest lists a twice"},
        {Manifest(Entry("a", R"("q")")), "manifest entry a depends on q, which it does not list"},
        {R"({"x":)" + std::string(40, '[') + std::string(40, ']') + "}",
         "manifest is nested deeper than 16 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto m = AssetBundleManifest::Parse(B(c.text), error);
        if (c.error.empty()) {
            EXPECT_TRUE(m) << c.text << ": " << error;
        } else {
            EXPECT_FALSE(m) << c.text;
            EXPECT_EQ(error, c.error) << c.text;
        }
    }
}

TEST(ManifestReading, HostileManifestsAreReadWithinFourTimesTheirSize) {
    const std::size_t cap = AssetBundleManifest::kMaxBytes;
    // As many of the smallest entries as the bound holds; a chain of as
    // many one-name dependencies; brackets nested all the way; one long name.
    std::string many = R"({"bundles":[)";
    for (int i = 0; many.size() + 80 < cap; ++i) many += (i ? "," : "") + Entry("b" + std::to_string(i));
    many += "]}";
    std::string chain = R"({"bundles":[)";
    for (int i = 0; chain.size() + 100 < cap; ++i)
        chain += (i ? "," : "") + Entry("c" + std::to_string(i), i ? "\"c" + std::to_string(i - 1) + "\"" : "");
    chain += "]}";
    std::string deps;
    {
        std::string list = "\"d\"";
        while (list.size() + 4 < cap - 300) list += ",\"d\"";
        deps = Manifest(Entry("d") + "," + Entry("e", list));
    }
    const std::string brackets(cap, '[');
    const std::string longName = Manifest(Entry(std::string(cap - 200, 'n')));
    const std::string longestName = Manifest(Entry(std::string(AssetBundleManifest::kMaxTextBytes, 'n')));

    struct Case {
        const char* what;
        const std::string* text;
        bool read;
    };
    const Case cases[] = {{"many entries", &many, true},
                          {"a long chain", &chain, true},
                          {"one entry with every dependency", &deps, true},
                          {"brackets", &brackets, false},
                          {"a long name", &longName, false},
                          {"the longest name", &longestName, false}};
    for (const Case& c : cases) {
        ASSERT_LE(c.text->size(), cap) << c.what;
        const std::vector<uint8_t> bytes = B(*c.text);
        std::string error;
        bool read = false;
        const std::size_t peak = tztest::HeapPeakOf([&] {
            std::shared_ptr<AssetBundleManifest> m = AssetBundleManifest::Parse(bytes, error);
            read = m != nullptr;
        });
        EXPECT_EQ(read, c.read) << c.what << ": " << error;
        // Beside the JSON reader's buffers of a text's size, a fixed part.
        EXPECT_LE(peak, 4 * bytes.size() + 16 * 1024) << c.what;
    }
    // The walk over a chain as long as the manifest holds no stack of calls.
    std::string error;
    auto m = AssetBundleManifest::Parse(B(chain), error);
    ASSERT_TRUE(m) << error;
    const std::string last = m->GetAllAssetBundles().back();
    EXPECT_EQ(m->GetAllDependencies(last).size(), m->GetAllAssetBundles().size() - 1);

    // Past the bound nothing is read at all (24 MB of 300,000 entries).
    std::string big = R"({"bundles":[)";
    for (int i = 0; i < 300000; ++i) big += (i ? "," : "") + Entry("b" + std::to_string(i));
    big += "]}";
    const std::vector<uint8_t> bigBytes = B(big);
    const std::size_t peak =
        tztest::HeapPeakOf([&] { EXPECT_FALSE(AssetBundleManifest::Parse(bigBytes, error)); });
    EXPECT_EQ(error, "manifest is larger than 2097152 bytes");
    EXPECT_LT(peak, 4096u);
}

}  // namespace
