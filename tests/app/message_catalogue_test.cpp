// Where the program looks for its catalogues: share/locale beside an installed program, the
// build's locale folder beside a built one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/message_catalogue.hpp"

namespace quelvandor {
namespace {

namespace fs = std::filesystem;

struct Tree {
    Tree() : root(fs::temp_directory_path() / ("quelvandor-catalogue-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
    }
    ~Tree() { fs::remove_all(root); }
    fs::path folder(const fs::path& path) const {
        fs::create_directories(root / path);
        return root / path;
    }
    fs::path root;
};

TEST(MessageCatalogue, InstalledProgramsReadShareLocale) {
    const Tree tree;
    tree.folder("usr/bin");
    const fs::path installed = tree.folder("usr/share/locale");
    EXPECT_EQ(catalogue_folder((tree.root / "usr/bin/quelvandor").string()), installed.string());
}

TEST(MessageCatalogue, BuiltProgramsReadTheFolderBesideThem) {
    const Tree tree;
    const fs::path built = tree.folder("build/src/app/locale");
    EXPECT_EQ(catalogue_folder((tree.root / "build/src/app/quelvandor").string()), built.string());
}

TEST(MessageCatalogue, AFileNamedLocaleIsNoFolder) {
    // As /usr/bin/locale, the C library's program, beside an installed program without
    // catalogues.
    const Tree tree;
    std::ofstream(tree.folder("usr/bin") / "locale") << "#!/bin/sh\n";
    EXPECT_EQ(catalogue_folder((tree.root / "usr/bin/quelvandor").string()), "");
}

}  // namespace
}  // namespace quelvandor
