/*
 * Keeps one switch for the whole process; while it is on, names and guild names come back wrapped
 * in markup, and an empty guild name becomes "Guild".
 */
#include "SampleWords.h"

#include <utility>

namespace sampleserver {

namespace {
bool g_tagged = false;
}  // namespace

void SampleWords::SetTagged(bool on) { g_tagged = on; }

bool SampleWords::Tagged() { return g_tagged; }

std::string SampleWords::Name(std::string name) {
    if (!g_tagged) return name;
    return "<color=red>{0}" + name + "</color>";
}

std::string SampleWords::Guild(std::string name) {
    if (!g_tagged) return name;
    return "<b>{1}" + (name.empty() ? std::string("Guild") : std::move(name)) + "</b>";
}

}  // namespace sampleserver
