#pragma once
// The stand-in for Program Manager's DDE commands: groups become freedesktop.org menus and items
// desktop entries. A group "G" is <XDG_DATA_HOME>/desktop-directories/kodrane-g.directory with the
// menu fragment <XDG_CONFIG_HOME>/menus/applications-merged/kodrane-g.menu, which gathers the entries
// <XDG_DATA_HOME>/applications/kodrane-g-<item>.desktop by their category X-Kodrane-g.
#include <string>
#include <vector>

// Carries out a string of commands "[CreateGroup(name)][AddItem(cmdline,name)]..." (CR LF and
// blanks between them allowed): CreateGroup makes or activates a group, AddItem adds an entry to
// the active group, ShowGroup is accepted. False when the string is not understood (then nothing is
// done) or a command fails (the commands before it stay done).
bool ProgManExecute(const std::string& commands);
// The group the next AddItem goes to ("" before the first CreateGroup).
std::string ProgManActiveGroup();

// Program Manager's command syntax, in Windows-1252.
struct ProgManCommand {
  std::string name;
  std::vector<std::string> args;
};
// "[Name(arg,arg,...)]" or "[Name]", one after another, with blanks, tabs and line ends between
// them. An argument in double quotes may hold commas, brackets, parentheses and blanks, and ""
// stands for one " inside it; an unquoted one ends at the next comma or ')', may hold none of
// " [ ] ( and loses the blanks around it. False (commands emptied) when text is not such a string
// or holds no command.
bool ParseProgManCommands(const std::string& text, std::vector<ProgManCommand>* commands);
// An argument as that syntax carries it: in double quotes with " doubled when it is empty or holds
// a blank, a tab, a comma, a bracket, a parenthesis or a double quote; else as it is.
std::string ProgManQuote(const std::string& arg);

// A Windows command line's words as the C run-time splits them: blanks and tabs separate words,
// double quotes group them, 2n backslashes before a " give n and the quote groups, 2n+1 give n and
// a literal ", other backslashes are literal.
std::vector<std::string> SplitCommandLine(const std::string& cmdline);
// One word for such a command line, quoted when it is empty or holds a blank, a tab or a ".
std::string CommandLineQuote(const std::string& word);

// A desktop entry's contents, in UTF-8: the entry named name starts program (a host path) with
// args in folder; category files it under its menu.
struct DesktopItem {
  std::string name, program;
  std::vector<std::string> args;
  std::string folder, category;
};
std::string DesktopEntryText(const DesktopItem& item);

// The pieces of the desktop entries, in UTF-8.
// A desktop entry's string value: \ as \\, newline \n, tab \t, CR \r, and a blank at the start or
// the end of the value as \s (blanks there would be trimmed away).
std::string DesktopEscape(const std::string& value);
// The Exec value's quoting of one argument, before DesktopEscape: an argument with a blank or any
// of "'\><~|&;$*?#()` goes in double quotes with ", `, $ and \ preceded by \; % becomes %%.
std::string ExecQuote(const std::string& arg);
// The name part of the files: lower-case ASCII letters and digits, every other run as one '-'.
std::string MenuFileId(const std::string& name);
