#include "platform/components/lmd.h"

#include <dirent.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "platform/vcl/forms.h"
#include "platform/win/drives.h"

void TLMDApp::Loaded() {
  TComponent::Loaded();
  if (Designing() || !Application) return;
  Application->SetTitle(Title);
  Application->SetHintPause(HintPause);
  Application->SetShowHint(ShowHint);
  if (!IconResource.empty()) {
    Application->Icon().LoadFromResourceName(IconResource);
    if (auto* form = dynamic_cast<TForm*>(Owner())) form->SetIcon(&Application->Icon());
  }
}

std::string TLMDSysInfo::WinPath() const { return GetWindowsDirectory(); }
std::string TLMDSysInfo::WinSysPath() const { return GetSystemDirectory(); }
std::string TLMDSysInfo::VersionWIN() const { return "3.10"; }
std::string TLMDSysInfo::VersionDOS() const { return "6.22"; }

// Windows 3.1 in enhanced mode reports the memory it could still hand out.
long TLMDSysInfo::MemFree() const {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  long value = 0;
  std::string unit;
  while (meminfo >> key >> value >> unit)
    if (key == "MemAvailable:") return value > 2097151 ? 2147483647L : value * 1024;
  return 0;
}

// Windows 3.1 counts the free part of the handle heaps of USER and GDI; the nearest thing a Linux
// process runs out of is its table of file descriptors: the share of it still free, in percent.
int TLMDSysInfo::FreeSysRes() const {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == 0 || limit.rlim_cur == RLIM_INFINITY) return 100;
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return 100;
  long long open = 0;
  while (dirent* d = readdir(fds))
    if (d->d_name[0] != '.') ++open;
  closedir(fds);
  --open;  // the descriptor of the listing itself
  long long total = static_cast<long long>(limit.rlim_cur);
  long long free = total > open ? total - open : 0;
  return static_cast<int>(free * 100 / total);
}
