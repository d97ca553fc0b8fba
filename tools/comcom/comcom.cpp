// Com.Com: turns a batch file into ~TMP.COM in the current directory, a DOS program that carries
// the batch text behind a small stub and runs it under COMMAND.COM with its own parameters.
#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

extern const unsigned char kStub[];
extern const unsigned kStubSize;

namespace {

const char kOutput[] = "~TMP.COM";
// A COM program lives in one 64 KB segment from offset 100h; the stub keeps 1 KB of stack.
const std::size_t kMaxProgram = 0xFF00 - 0x400;

// The name as given, else an entry of its folder that differs from it in case only.
std::string FindFile(const std::string& name) {
  if (access(name.c_str(), R_OK) == 0) return name;
  std::size_t slash = name.find_last_of('/');
  std::string dir = slash == std::string::npos ? "." : name.substr(0, slash);
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  std::string found;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (strcasecmp(e->d_name, base.c_str()) == 0) found = (slash == std::string::npos ? "" : dir + "/") + e->d_name;
    closedir(d);
  }
  return found;
}

// DOS sees names without case: an older "~tmp.com" would stand beside the new one.
void RemoveOtherSpellings() {
  if (DIR* d = opendir(".")) {
    while (dirent* e = readdir(d))
      if (strcasecmp(e->d_name, kOutput) == 0 && std::string(e->d_name) != kOutput) unlink(e->d_name);
    closedir(d);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: Com.Com BATCHDATEI\n");
    return 2;
  }
  std::string arg = argv[1];
  for (char& c : arg)
    if (c == '\\') c = '/';
  std::string name = FindFile(arg);
  std::ifstream in(name, std::ios::binary);
  if (name.empty() || !in) {
    std::fprintf(stderr, "Kann %s nicht finden.\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string batch = text.str();
  if (kStubSize + 2 + batch.size() > kMaxProgram) {
    std::fprintf(stderr, "%s ist zu groß für eine COM-Datei.\n", argv[1]);
    return 1;
  }
  std::string program(reinterpret_cast<const char*>(kStub), kStubSize);
  program += char(batch.size() & 0xFF);
  program += char(batch.size() >> 8);
  program += batch;
  RemoveOtherSpellings();
  std::string temp = std::string(kOutput) + ".part";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out << program;
  out.close();
  if (!out || std::rename(temp.c_str(), kOutput) != 0) {
    std::remove(temp.c_str());
    std::fprintf(stderr, "Kann %s nicht erstellen.\n", kOutput);
    return 1;
  }
  return 0;
}
