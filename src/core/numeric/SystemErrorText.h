#pragma once

#include <string>

namespace dravelin {

// The system's words for an errno value, "No space left on device", always
// in the C locale's English. Every other word of a message around it is
// Dravelin's own English, so a German session must not get "Auf dem Gerät
// ist kein Speicherplatz mehr verfügbar" in the middle of an English
// sentence, and a message reads the same on every machine, which is what a
// user quotes to a colleague or a search engine.
std::string systemErrorText(int error);

} // namespace dravelin
