#pragma once
// Application settings applied when the form loads, and system facts.
#include <string>

#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"

class TLMDApp : public TComponent {
 public:
  explicit TLMDApp(TComponent* AOwner) : TComponent(AOwner) {}
  std::string Title;
  // Name of the compiled-in picture used as the application's icon.
  std::string IconResource;
  int HintPause = 800;
  bool ShowHint = true;
  void Loaded() override;
};

class TLMDSysInfo : public TComponent {
 public:
  explicit TLMDSysInfo(TComponent* AOwner) : TComponent(AOwner) {}
  // Without a trailing backslash.
  std::string WinPath() const;
  std::string WinSysPath() const;
  // "3.10" and "6.22" style texts.
  std::string VersionWIN() const;
  std::string VersionDOS() const;
  // Free memory in bytes and the free system resources in percent.
  long MemFree() const;
  int FreeSysRes() const;
};
