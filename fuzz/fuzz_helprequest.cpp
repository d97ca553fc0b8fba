// The help viewer's requests and command line: any bytes on the socket are a request, the start
// of one or refused, never more; every request the editor can send is read back whole, and not
// before its last byte; a help file's path reaches the viewer whole, whatever it holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "platform/win/help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<std::string> args;
  for (int n = in.ConsumeIntegralInRange(0, 5); n > 0; --n) {
    std::string a = in.ConsumeRandomLengthString(30);
    if (a.find('\0') == std::string::npos) args.push_back(a);
  }
  std::string path = in.ConsumeRandomLengthString(60);
  std::string bytes = in.ConsumeRemainingBytesAsString();

  std::vector<std::string> got;
  HelpRequestState state = ParseHelpRequest(bytes, &got);
  if (state == HelpRequestState::Complete) {
    if (got.size() > kMaxHelpRequestArgs) Broken("a request with more arguments than allowed");
    std::vector<std::string> again;
    if (ParseHelpRequest(HelpRequest(got), &again) != HelpRequestState::Complete || again != got)
      Broken("a request read from the socket does not read back when sent again");
  }

  std::string request = HelpRequest(args);
  if (ParseHelpRequest(request, &got) != HelpRequestState::Complete || got != args)
    Broken("a request the editor sends does not read back whole");
  for (std::size_t cut = 0; cut < request.size(); ++cut)
    if (ParseHelpRequest(request.substr(0, cut), &got) != HelpRequestState::Incomplete)
      Broken("a request is taken before its last byte (" + std::to_string(cut) + " of " +
             std::to_string(request.size()) + ")");

  // The path as the editor hands it over: the whole rest of the command line after the options.
  if (path.empty() || path.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) return 0;
  if (std::isspace(static_cast<unsigned char>(path.front())) || std::isspace(static_cast<unsigned char>(path.back())) ||
      path.front() == '"' || path.front() == '-')
    return 0;
  std::vector<std::string> line = ParseWinHelpCommandLine("-n 7 " + path);
  if (line != std::vector<std::string>{"-n", "7", path}) Broken("the help file's path does not arrive whole: " + path);
  return 0;
}
