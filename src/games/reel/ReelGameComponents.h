#pragma once
// The spinning reel, the pachinko ball and SlotGameEngine.SetRaycastTarget by
// name, with the reel's template fields: "config" {"startSpeed", "acc_start",
// "minSpeed", "uniformSpeed", "start_middle_index", "mode" (0 THREE, 1
// HALF_ONE_HALF)}.

void RegisterReelGameComponents();
