#include "platform/components/lmd.h"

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

int TLMDSysInfo::FreeSysRes() const { return 85; }
