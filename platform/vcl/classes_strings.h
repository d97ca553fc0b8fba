#pragma once
// The class library's string lists. Document files are read and written through LoadFromFile and
// SaveToFile: DOS names, Windows-1252 bytes, CR LF after every line.
#include <functional>
#include <string>
#include <vector>

#include "platform/win/drives.h"

class TStrings {
 public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s) = 0;
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  virtual int Add(const std::string& s);
  // Every line followed by CR LF.
  virtual std::string Text() const;
  // Splits at CR LF, lone CR and lone LF; a final line break gives no empty last line.
  virtual void SetText(const std::string& text);
  virtual int IndexOf(const std::string& s) const;  // ignoring case; -1 when absent
  virtual void Assign(const TStrings& source);
  virtual void AddStrings(const TStrings& source);
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

  std::string operator[](int index) const { return Get(index); }
  // Lines of the form name=value.
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;
  int IndexOfName(const std::string& name) const;

  // The lines of LoadDocumentText; on failure the lines stay as they were.
  virtual void LoadFromFile(const std::string& dosName);
  // Replaces the file as a whole; throws EFCreateError and leaves the file as it was on failure.
  virtual void SaveToFile(const std::string& dosName) const;

 protected:
  // Replaces the file with the bytes; throws EFCreateError and leaves the file as it was on failure.
  static void WriteDocument(const std::string& dosName, const std::string& bytes);
  // The same with the bytes that write hands to its sink in pieces.
  static void WriteDocument(const std::string& dosName, const std::function<void(const ByteSink&)>& write);
  virtual void SetLines(const std::vector<std::string>& lines);
  virtual std::vector<std::string> GetLines() const;
};

// A document file as text, every line followed by CR LF: split at CR LF, lone CR and lone LF; a
// NUL or Ctrl+Z ends the text, and only more of them may follow. Only regular files up to 64 MB are
// read. Throws EFOpenError (with the reason for a file it refuses) and EInOutError("Zeile zu lang")
// for a line over 4096 bytes.
std::string LoadDocumentText(const std::string& dosName);

// Splits a text at CR LF, lone CR and lone LF (no empty last line after a final break).
std::vector<std::string> SplitLines(const std::string& text);

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
 public:
  int Count() const override { return int(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  int IndexOf(const std::string& s) const override;
  void BeginUpdate() override { ++updating_; }
  void EndUpdate() override;
  // Between BeginUpdate and EndUpdate: OnChange waits for the end.
  bool Updating() const { return updating_ > 0; }

  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates v) { duplicates_ = v; }
  // In a sorted list: true when s is there (ignoring case); index is where it is or would go.
  bool Find(const std::string& s, int& index) const;
  void Sort();

  std::function<void()> OnChange;

 private:
  void CheckIndex(int index, int limit) const;
  void Changed();
  std::vector<std::string> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
  int updating_ = 0;
};
