// The parameter data reader.

#include "CParameterData.h"
#include "FuzzSupport.h"
#include "ParameterRoundTrip.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CParameterData parameters;
    // Never read into, so it still holds the constructed values when a failed read is compared
    // with it.
    const CParameterData defaults;
    std::istringstream in(InputText(data, size));
    if (!parameters.Read(in)) {
        // A failed read changes nothing.
        FUZZ_CHECK(parameters == defaults);
        return 0;
    }
    parameters.GetAirLimitation(3);
    parameters.RollRubble(100, 0);
    parameters.RollFireLoss(1000, 0, 0, 50);
    parameters.RollAttackerLoss(1000, 20, 1, -50);
    parameters.RollDefenderLoss(1000, -20, 0, 100);
    // The check takes its parameter by value, so the version it sets there does not reach this
    // record.
    CheckParametersReadBack(parameters);
    return 0;
}
