// The system facts the file information dialog shows.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "platform/components/lmd.h"

TEST(SysInfo, FreeSystemResourcesAreTheFreeShareOfTheFileDescriptors) {
  // With a soft limit of 200 the 100 descriptors opened below are exactly half, which lowers the
  // percentage by 50.
  rlimit limit{200, 200};
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  // The hard limit stays as it was, because an unprivileged process that lowers it cannot raise it
  // again when restoring.
  limit.rlim_max = old.rlim_max;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  TLMDSysInfo sys(nullptr);
  int before = sys.FreeSysRes();
  EXPECT_GT(before, 50);
  EXPECT_LE(before, 100);
  std::vector<int> fds;
  for (int i = 0; i < 100; ++i) fds.push_back(open("/dev/null", O_RDONLY));
  EXPECT_EQ(sys.FreeSysRes(), before - 50);
  for (int fd : fds) close(fd);
  EXPECT_EQ(sys.FreeSysRes(), before);
  setrlimit(RLIMIT_NOFILE, &old);
}

TEST(SysInfo, VersionsAndMemory) {
  TLMDSysInfo sys(nullptr);
  EXPECT_EQ(sys.VersionWIN(), "3.10");
  EXPECT_EQ(sys.VersionDOS(), "6.22");
  EXPECT_GT(sys.MemFree(), 0);
}
