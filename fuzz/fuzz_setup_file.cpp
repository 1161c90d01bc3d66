// The set-up file reader on any bytes: it either refuses with a problem or
// gives set-ups and climbing inputs that pass Validate, and what it reads is
// written and read back unchanged.
#include "core/gear/file/setup_file.h"
#include "fuzz/fail.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using velra::fuzz::Fail;
using velra::fuzz::Shown;
using namespace velra::gear;

void CheckValid(const Setup& setup, const std::string& input) {
    if (const auto problem = Validate(setup))
        Fail("read an invalid set-up (" + FieldPath(*problem) + ") from " + Shown(input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const SetupFileResult read = ReadSetupFile(input);
    if (!read.document) {
        if (!read.problem) Fail("refused without a problem: " + Shown(input));
        return 0;
    }
    if (read.problem) Fail("read with a problem: " + Shown(input));
    CheckValid(read.document->a, input);
    if (read.document->b) CheckValid(*read.document->b, input);
    if (read.document->climb && Validate(*read.document->climb))
        Fail("read invalid climbing inputs from " + Shown(input));

    const std::string written = WriteSetupFile(*read.document);
    const SetupFileResult again = ReadSetupFile(written);
    if (!again.document || !(*again.document == *read.document))
        Fail("what was written is not read back: " + Shown(written) + " " +
             (again.problem ? again.problem->path : std::string()));
    if (WriteSetupFile(*again.document) != written)
        Fail("writing again gives another text: " + Shown(written));
    return 0;
}
