// Replays the saved fuzzing corpus and every crash reproducer through the entry: each input, however
// malformed, ends with a status code and closed files, never a crash or a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

bool Is_Status_Code(int32_t code) {
  return code == 0 || code == -300 || code == -500 || code == -502 || (code < 0 && code > -10001) ||
         (code >= 100 && code <= 299) || code == 999;
}

std::vector<fs::path> Corpus_Files() {
  std::vector<fs::path> files;
  for (const char* sub : {"fuzz/corpus", "fuzz/crashes", "fuzz/regressions"}) {
    fs::path dir = fs::path(TAVRI_SOURCE_DIR) / sub;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Input_Corpus, Every_Saved_Input_Ends_With_A_Status_Code) {
  std::vector<fs::path> files = Corpus_Files();
  ASSERT_FALSE(files.empty());
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    Run_Result r = Run_File(f);
    EXPECT_TRUE(Is_Status_Code(r.code)) << "code " << r.code;
    // 999 only as the strength lookup's dump for layers whose interface cannot be located, never as a
    // table index outside its bounds or an escaped exception.
    if (r.code == 999) {
      EXPECT_NE(r.report.find("The layer interface cannot be located"), std::string::npos);
      EXPECT_EQ(r.messages.find("table index"), std::string::npos);
    }
    // The run files were closed: the message file ends with the total run-time line.
    EXPECT_NE(r.messages.find("Total runtime for analysis"), std::string::npos);
  }
}

}  // namespace
