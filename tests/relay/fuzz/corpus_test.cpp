#include <gtest/gtest.h>

#include "kestrel/io/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace relay {
namespace {

// The target aborts on a finding. fuzz.sh looks for new ones.
TEST(FuzzTest, ReplaysTheCorpus) {
  int count = 0;
  for (const auto& file :
       std::filesystem::directory_iterator(kestrel::ProgramFolder() / "fuzz_corpus")) {
    const std::string input = kestrel::ReadFile(file.path()).value();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace relay
