// Every test process gets its own Windows installation, XDG folders, program directory and
// current directory in a fresh temporary folder, and the platform on the offscreen widget set.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "tests/support/environment.h"
#include "tests/support/gui.h"

namespace {
// What one test queued for modal windows and counted of them, the windows it opened and the
// files it left in the current and program directories are not the next test's.
struct FreshModals : ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { gui::ForgetModals(); }
  void OnTestEnd(const ::testing::TestInfo&) override { gui::FreshApplication(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshModals);
  setenv("KODRANE_SOURCE_DIR", KODRANE_SOURCE_DIR_DEFAULT, 0);
  setenv("KODRANE_MEDIUM_DIR", KODRANE_MEDIUM_DIR_DEFAULT, 0);
  std::string dir = PrepareTestEnvironment("kodrane-test", argc, argv);
  gui::NoteStartingState();
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  if (!getenv("KODRANE_KEEP_TEST_DIR")) std::filesystem::remove_all(dir, ignored);
  return result;
}
