// The crosspromogen program as the build runs it: options are never taken
// for the output folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built crosspromogen through the shell from an empty folder and checks exit status,
// output and files written, first for calls that must write nothing and then for a real output
// folder.
TEST(CrossPromoGenerator, HelpAndUnknownOptionsWriteNothing) {
  const fs::path folder = fs::temp_directory_path() / ("crosspromogen_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string program = DG_BINARY_DIR "/bin/crosspromogen";
  const struct {
    const char* arguments;
    int status;
    const char* output;
  } cases[] = {
      {"--help", 0, "usage: crosspromogen OUT_DIR"},
      {"-h", 0, "usage: crosspromogen OUT_DIR"},
      {"--out", 2, "usage: crosspromogen OUT_DIR"},
      {"", 2, "usage: crosspromogen OUT_DIR"},
  };
  for (const auto& c : cases) {
    // Running inside the folder means an option mistaken for a relative output path would show up
    // there.
    const std::string command = "cd '" + folder.string() + "' && " + program + " " + c.arguments + " > out.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
    std::ifstream in(folder / "out.txt");
    const std::string out(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(out.find(c.output), std::string::npos) << c.arguments << ": " << out;
    // The shell's own out.txt must go first, or the folder would never be empty. The message below
    // reads the first entry only when the check fails.
    fs::remove(folder / "out.txt");
    EXPECT_TRUE(fs::is_empty(folder)) << c.arguments << " wrote " << fs::directory_iterator(folder)->path();
  }
  ASSERT_EQ(std::system((program + " '" + (folder / "out").string() + "' > /dev/null 2>&1").c_str()), 0);
  EXPECT_TRUE(fs::exists(folder / "out" / "cp_def.bin"));
  fs::remove_all(folder);
}

}  // namespace
