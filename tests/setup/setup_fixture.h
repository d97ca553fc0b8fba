#pragma once
// The installer's windows, created as its start-up creates them, with a source directory of our own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/vcl/ddeman.h"
#include "platform/vcl/forms.h"
#include "platform/win/drives.h"
#include "setup/backdrop.h"
#include "setup/dirdlg.h"
#include "setup/install.h"
#include "setup/installer.h"
#include "setup/welcome.h"
#include "tests/support/gui.h"

struct MediumFile {
  const char* name;
  std::string bytes;
};

// The seven files of the medium, each with its own content; QUINVEL.EXE and Com.Com are programs.
inline std::vector<MediumFile> MediumFiles() {
  return {{"QUINVEL.EXE", "#!/bin/sh\necho editor\n"}, {"QUINVEL.INI", "[Main]\r\nShowTips=1\r\n"},
          {"befehl.Dat", "[CD]\r\nMessage=wechselt\r\n"},  {"Com.Com", "#!/bin/sh\necho com\n"},
          {"morva.hlp", "help file"},                       {"ctl3dv2.Dll", "3-D look"},
          {"demo.bat", "@echo off\r\n"}};
}

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureWindowsInstallation();
    sourceHost = gui::TestDir() + "/medium";
    mkdir(sourceHost.c_str(), 0755);
    SetProgramFileName(HostToDos(sourceHost) + "\\SETUP.EXE");
    SetDdeService("ProgMan", [this](const std::string&, const std::string& command) {
      commands.push_back(command);
      return true;
    });
    BeforeStart();
    setup::CreateSetupWindows();
    gui::Pump();
  }
  // What a test needs in place before the windows are created.
  virtual void BeforeStart() {}
  void TearDown() override { SetDdeService("ProgMan", nullptr); }

  // Writes the medium's files, less the one named skip.
  void WriteMedium(const std::string& skip = "") {
    for (const MediumFile& f : MediumFiles()) {
      if (f.name == skip) continue;
      gui::WriteFile(sourceHost + "/" + f.name, f.bytes);
      if (f.bytes.rfind("#!", 0) == 0) chmod((sourceHost + "/" + f.name).c_str(), 0755);
    }
  }
  static std::string DriveC() { return DriveRoot('c'); }

  std::string sourceHost;
  std::vector<std::string> commands;  // what reached Program Manager
};
