// Feeds arbitrary bytes to the reader of the server's stored account documents. Besides not
// crashing, whatever reads must write again, and that text must come back unchanged from a second
// trip.

#include <string>

#include "FuzzChecks.h"
#include "server/store/AccountDocument.h"

using grumbleton::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace grumbleton::server;
    const auto account = readAccountDocument(std::string(grumbleton::fuzz::asText(data, size)));
    if (!account) {
        return 0;
    }
    const std::string written = writeAccountDocument(*account);
    const auto again = readAccountDocument(written);
    require(again.has_value());
    require(writeAccountDocument(*again) == written);
    return 0;
}
