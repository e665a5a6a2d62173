#include "pilot/profiles.h"

#include "pilot/load_time_state.h"
#include "services/saved_progress.h"

Profile profileWith(const std::function<void()>& change) {
    restoreLoadTimeState();
    change();
    Profile profile;
    for (const SaveType type : SAVE_TYPES) profile[type] = progressText(type);
    return profile;
}
