#pragma once
// The stand-in for Program Manager's DDE commands: groups become freedesktop.org menus and items
// desktop entries. A group "G" is <XDG_DATA_HOME>/desktop-directories/kodrane-g.directory with the
// menu fragment <XDG_CONFIG_HOME>/menus/applications-merged/kodrane-g.menu, which gathers the entries
// <XDG_DATA_HOME>/applications/kodrane-g-<item>.desktop by their category X-Kodrane-g.
#include <string>
#include <vector>

// Carries out a string of commands "[CreateGroup(name)][AddItem(cmdline,name)]..." (CR LF and
// blanks between them allowed): CreateGroup makes or activates a group, AddItem adds an entry to
// the active group, ShowGroup is accepted. False when a command is not understood or fails; the
// commands before it stay done.
bool ProgManExecute(const std::string& commands);
// The group the next AddItem goes to ("" before the first CreateGroup).
std::string ProgManActiveGroup();

// The pieces of the stand-in, in UTF-8.
// A desktop entry's string value: \ as \\, newline \n, tab \t, CR \r, and a blank at the start or
// the end of the value as \s (blanks there would be trimmed away).
std::string DesktopEscape(const std::string& value);
// The Exec value's quoting of one argument, before DesktopEscape: an argument with a blank or any
// of "'\><~|&;$*?#()` goes in double quotes with ", `, $ and \ preceded by \; % becomes %%.
std::string ExecQuote(const std::string& arg);
// The name part of the files: lower-case ASCII letters and digits, every other run as one '-'.
std::string MenuFileId(const std::string& name);
