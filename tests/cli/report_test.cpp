// --report: the star and chain commands write the document the pages build, with the fields the command line
// gives, and answer as they would without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/cli/running.h"

namespace zelta::cli {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("zelta7-report-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ReportTest, TheStarAndTheChainWriteTheirReportAndAnswerAsBefore) {
    const std::string star = (folder / "star.html").string();
    const Ran ran = RunWith({"star", "--lir", "7", "--resistance", "10", "--report", star, "--object",
                             "Цех <1>", "--author", "\"Иванов\""},
                            kCommaBlank);
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, RunWith({"star", "--lir", "7", "--resistance", "10"}, kCommaBlank).out);
    const std::string starHtml = Read(star);
    EXPECT_NE(starHtml.find(">Максимальная длина кабеля (Lmax) составит  500,24 м<"), std::string::npos);
    EXPECT_NE(starHtml.find("Цех &lt;1&gt;"), std::string::npos);
    EXPECT_NE(starHtml.find("&quot;Иванов&quot;"), std::string::npos);

    const std::string chain = (folder / "chain.html").string();
    const Ran refused =
        RunWith({"chain", "--resistance", "10", "1000:lir", "1000:lir", "1000:lir", "--report", chain});
    EXPECT_EQ(refused.status, 1);
    const std::string chainHtml = Read(chain);
    EXPECT_NE(chainHtml.find(
                  ">Недопустимый вариант подключения! Уменьшите длину кабеля или увеличьте его сечение.<"),
              std::string::npos);
    EXPECT_NE(chainHtml.find(">37.830097 В<"), std::string::npos);  // V0, as --json writes it
    EXPECT_NE(chainHtml.find("Наибольшее сопротивление кабеля"), std::string::npos);
    EXPECT_NE(chainHtml.find("Наибольшая длина участка L3"), std::string::npos);
}

// A report that cannot be written is an error, named in the user's language; a calculation that ends in an
// error writes none.
TEST_F(ReportTest, AReportThatCannotBeWrittenIsAnError) {
    const Ran ran = RunWith({"star", "--lir", "1", "--resistance", "10", "--report", folder.string()});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err.rfind("option --report: cannot write '" + folder.string() + "': ", 0), 0u) << ran.err;

    const std::string file = (folder / "none.html").string();
    EXPECT_EQ(RunWith({"star", "--lir", "1", "--resistance", "", "--report", file}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(RunWith({"split", "--resistance", "10", "1:liv", "--report", file}).status,
              2);  // not its option
}

}  // namespace
}  // namespace zelta::cli
