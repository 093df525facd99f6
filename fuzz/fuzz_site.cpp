// A site's scatter file from the disk to the check: the input is written to
// a file, read back through the file reader (a piece at a time, its bounds
// checked as it reads) and the design check is run at that site. The file
// reader must give what the text reader gives for the same bytes; a diagram
// must give a check whose site covers every sea state with figures a site
// may have, or a site error that leaves the rest of the check as it is
// without a site; an error message shows no control byte and is UTF-8.

#include "FuzzCheck.h"

#include "core/check/DesignCheck.h"
#include "core/check/DesignCheckInputs.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/sea/ScatterDiagram.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace dravelin;
namespace site = dravelin::check;

namespace {
// The fuzz property check, under a name that the core's check namespace
// does not take.
void holds(bool property, const char* what, std::string_view text = {})
{
    dravelin::fuzz::check(property, what, text);
}
} // namespace

namespace {

// The file the inputs are written to, in a folder of this process's own.
const std::string& sitePath()
{
    static const std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/fuzz-site-XXXXXX";
        holds(::mkdtemp(pattern.data()) != nullptr, "no folder for the site file");
        return pattern + "/site.csv";
    }();
    return path;
}

void writeSite(std::string_view text)
{
    const int descriptor = ::open(sitePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    holds(descriptor >= 0, "the site file does not open");
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        holds(written > 0, "the site file is not written");
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(descriptor);
}

// One design, its check's inputs without a site.
const site::DesignCheckInputs& designInputs()
{
    static const site::DesignCheckInputs inputs = [] {
        const NumberText numbers;
        const DesignInputs typed{"500", "900", "10"};
        const Design design = runLoadSequence(*findArrangementRow(40), typed, numbers);
        holds(design.complete(), "the fuzzed site's design does not complete");
        const std::optional<site::DesignCheckInputs> made = site::designCheckInputs(design, typed, numbers);
        holds(made.has_value(), "the fuzzed site's design has no check");
        return *made;
    }();
    return inputs;
}

const site::DesignCheckResult& plainCheck()
{
    static const site::DesignCheckResult result = [] {
        const site::DesignCheckOutcome outcome = site::runDesignCheck(designInputs());
        holds(outcome.result.has_value(), "the fuzzed site's design check stops without a site");
        return *outcome.result;
    }();
    return result;
}

void checkMessage(const std::string& message, std::string_view text)
{
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        holds(byte >= 0x20 && byte != 0x7F, "a message shows a control byte", text);
    }
    // Valid UTF-8: every lead byte followed by its continuation bytes.
    for (std::size_t i = 0; i < message.size();) {
        const auto c = static_cast<unsigned char>(message[i]);
        const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        holds(length != 0 && i + length <= message.size(), "a message is not UTF-8", text);
        for (std::size_t k = 1; k < length; ++k)
            holds((static_cast<unsigned char>(message[i + k]) & 0xC0) == 0x80, "a message is not UTF-8", text);
        i += length;
    }
}

void checkSite(const site::SiteCheck& site, const ScatterDiagram& diagram, std::string_view text)
{
    holds(site.seaStates.size() == diagram.seaStates(), "the site check misses sea states", text);
    holds(site.occurringSeaStates >= 1 && site.occurringSeaStates <= diagram.seaStates(),
          "the site counts sea states that do not occur", text);
    for (const site::SiteCondition* c : {&site.ballast, &site.loaded}) {
        holds(c->operability >= 0.0 && c->operability <= 1.0, "an operability outside 0 ... 1", text);
        holds(std::isfinite(c->longTermHeave) && c->longTermHeave >= 0.0, "a long-term heave not finite", text);
        holds(c->worstSeaState < site.seaStates.size(), "the worst sea state is none of the site's", text);
        holds(site.seaStates[c->worstSeaState].occurrence > 0.0, "the worst sea state does not occur", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    writeSite(text);
    const ScatterOutcome fromFile = readScatterFile(sitePath());
    const ScatterOutcome fromText = readScatterDiagram(text);
    holds(fromFile.diagram.has_value() != fromFile.error.has_value(), "not exactly one of a diagram and an error",
          text);
    holds(fromFile.diagram.has_value() == fromText.diagram.has_value(), "the file reads otherwise than its text", text);
    if (fromFile.error) {
        holds(fromFile.error->message == fromText.error->message && fromFile.error->line == fromText.error->line &&
                  fromFile.error->column == fromText.error->column,
              "the file's error is not its text's", text);
        checkMessage(fromFile.error->message, text);
        return 0;
    }
    const ScatterDiagram& diagram = *fromFile.diagram;
    holds(diagram.periods == fromText.diagram->periods && diagram.heights == fromText.diagram->heights &&
              diagram.occurrences == fromText.diagram->occurrences,
          "the file's diagram is not its text's", text);

    site::DesignCheckInputs inputs = designInputs();
    inputs.scatter = std::make_shared<const ScatterDiagram>(diagram);
    const site::DesignCheckOutcome outcome = site::runDesignCheck(inputs);
    holds(outcome.result.has_value() != outcome.error.has_value(), "not exactly one of a check and an error", text);
    if (outcome.result) {
        holds(outcome.result->site.has_value(), "a check at a site without its site", text);
        checkSite(*outcome.result->site, diagram, text);
        return 0;
    }
    // Only the site can stop here: the design's check completes without it,
    // and what it had then stands beside the site's error.
    holds(outcome.withoutSite != nullptr, "the site's error takes the rest of the check with it", text);
    const site::DesignCheckResult& rest = *outcome.withoutSite;
    const site::DesignCheckResult& plain = plainCheck();
    holds(!rest.site && rest.sea.hsFromSpectrum == plain.sea.hsFromSpectrum &&
              rest.loaded.significantHeave == plain.loaded.significantHeave && rest.loaded.gm == plain.loaded.gm &&
              rest.notes == plain.notes && rest.hullNotes == plain.hullNotes,
          "the rest of the check is not the check without a site", text);
    return 0;
}
