#pragma once
// The editor's windows for document tests, and answers for the dialogs its commands open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

class QTimer;
class TMenuItem;

namespace docs {
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Creates a folder under the test's folder; its host path.
  std::string HostDir(const std::string& name);
  std::string Cwd() const;  // the current directory as a host path
  // Replaces the folder's write access by a read-only one (a read-only mount when running as root).
  bool MakeReadOnly(const std::string& hostDir);
  // Mounts a small tmpfs of kilobytes there; false where the test may not mount.
  bool MountSmallDisk(const std::string& hostDir, int kilobytes);

 private:
  std::string mounted_, readOnly_;
  QTimer* watchdog_ = nullptr;
};

// Types into the editor, as after a click into it.
void TypeText(const std::string& text);
// Presses Ctrl with a letter key in the editor, as for Strg+S.
void PressCtrl(char letter);
void PressAltF4();

// Answers for the next modal windows, in order; each notes what its window showed.
struct Seen {
  std::string title, text;
  bool used = false;
};
// A message box: clicks the button with this caption and notes what the box said.
void AnswerBox(const std::string& button, Seen* seen = nullptr);
// What a file dialog showed when it opened.
struct DialogView {
  bool used = false;
  std::string title;
  std::string fileName;              // the file-name box
  std::vector<std::string> history;  // what the file-name box drops down
  std::vector<std::string> types;    // the file types, as listed
  int type = -1;                     // the selected one
};
// A file dialog: types name into its file-name box and accepts.
void AnswerFileDialog(const std::string& name, DialogView* view = nullptr);
// A file dialog: takes an entry of the file-name box's list and accepts.
void ChooseFromHistory(int index, DialogView* view = nullptr);
// A file dialog: cancels it.
void CancelFileDialog(DialogView* view = nullptr);

std::string DosOf(const std::string& hostPath);
std::string LastFileName();  // as written in the settings file
}  // namespace docs
