// A libFuzzer target for one reader: RIZ_FUZZ_WORKOUT names the workout
// (fuzz/workouts.h) that each generated input goes through.
#include "fuzz/workouts.h"
#include "platform/message_box.h"
#include "platform/profile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <wx/init.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static wxInitializer wx(*argc, *argv);
    // Boxes (a newer layout version) are answered at once and not printed.
    riz::SetMessageBoxHandler([](const riz::MessageBoxRequest&) { return riz::MsgResult::Ok; });
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    return wx.IsOk() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    workout::RIZ_FUZZ_WORKOUT({data, size});
    return 0;
}
