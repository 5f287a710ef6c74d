#include <gtest/gtest.h>

#include "committed.h"
#include "tools/resources/files.h"

using resources::ResourceFile;

// The committed files are exactly what the generator makes now: rerun `make_resources` (the
// `resources` build target) and commit Resources/ after changing it.
TEST(ResourceGenerator, TheCommittedFilesAreWhatTheGeneratorMakes) {
    const std::vector<ResourceFile> files = resources::resourceFiles();
    std::vector<QString> names;
    for (const ResourceFile& f : files) names.push_back(f.name);
    ASSERT_EQ(names, (std::vector<QString>{"Brennock.bmp", "Ombrelia.ico", "ombrelia.ico", "Tram.wav"}));
    for (const ResourceFile& f : files) {
        const QByteArray onDisk = committed(qPrintable(f.name));
        ASSERT_FALSE(onDisk.isEmpty()) << qPrintable(f.name) << " is missing";
        EXPECT_EQ(onDisk.size(), f.bytes.size()) << qPrintable(f.name);
        EXPECT_TRUE(onDisk == f.bytes) << qPrintable(f.name) << " differs from the generator's output";
    }
}

TEST(ResourceGenerator, BothIconNamesHoldTheSameBytes) { EXPECT_TRUE(committed("Ombrelia.ico") == committed("ombrelia.ico")); }
