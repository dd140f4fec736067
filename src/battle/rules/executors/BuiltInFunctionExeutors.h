#pragma once
// The executor table of the instruction factory: which executor class each
// function value builds.
//
// Values without an executor: 0 (none), 40 (eBIR_R89BuffTransProb), 51
// (eBIR_R102SpellAbsToEp) and 70 (eBIR_R121_SkillGroupAbsorbHP). Value 70 is
// bound only by instruction 2227; the battles the client replays were
// computed by rules without an executor for it, so 2227 has no effect here
// either (InstR121FunctionExeutor stays out of the table).
void RegisterBuiltInFunctionExecutors();
