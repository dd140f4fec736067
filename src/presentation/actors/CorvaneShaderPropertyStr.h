/*
 * Keeps shader names in one place, so that material code does not spell them out itself. Most
 * entries are plain compile-time strings for calls that take a name; a few also have an accessor
 * that turns the name into the engine's integer id. The accessors share one private helper, and
 * the class holds no state, so nothing has to be set up before use.
 */
#pragma once
// The property and keyword names of the game's own shaders, and the engine's
// ids of the six properties code sets on actor materials (the same in every
// run: engine::Shader::PropertyToID hashes the name).
#include "engine/rendering/Shader.h"

// The text on the right is what has to agree with the shader, letter for letter, since a different
// spelling or case hashes to another id. The constant's own name is free to differ from it, as
// CutParticleSoftValue does from "_InvFade".
class CorvaneShaderPropertyStr {
public:
    static constexpr const char* ColorStr = "_Color";
    static constexpr const char* MainTexStr = "_MainTex";
    static constexpr const char* CutTexStr = "_CutTex";
    static constexpr const char* CutOffStr = "_Cutoff";
    static constexpr const char* MainRotationStr = "_MainRotation";
    static constexpr const char* CutRotationStr = "_CutRotation";
    static constexpr const char* UVScrollX = "_UVScrollX";
    static constexpr const char* UVScrollY = "_UVScrollY";
    static constexpr const char* UVCutScrollX = "_UVCutScrollX";
    static constexpr const char* UVCutScrollY = "_UVCutScrollY";
    static constexpr const char* CutParticleSoftValue = "_InvFade";
    static constexpr const char* UVMirrorX = "_UVMirrorX";
    static constexpr const char* UVMirrorY = "_UVMirrorY";
    static constexpr const char* DissolveSrc = "_DissolveSrc";
    static constexpr const char* SpecColor = "_SpecColor";
    static constexpr const char* Shininess = "_Shininess";
    static constexpr const char* Amount = "_Amount";
    static constexpr const char* StartAmount = "_StartAmount";
    static constexpr const char* DissColor = "_DissColor";
    static constexpr const char* Illuminate = "_Illuminate";
    static constexpr const char* EmissionGain = "_EmissionGain";
    static constexpr const char* ShadowColor = "_ShadowColor";
    static constexpr const char* SpecularPower = "_SpecularPower";
    static constexpr const char* EdgeThickness = "_EdgeThickness";
    static constexpr const char* EdgeSaturtion = "_EdgeSaturtion";
    static constexpr const char* EdgeBrightness = "_EdgeBrightness";
    static constexpr const char* FalloffSampler = "_FalloffSampler";
    static constexpr const char* RimLightSampler = "_RimLightSampler";
    static constexpr const char* ColorFactor = "_ColorFactor";
    static constexpr const char* Saturation = "_Saturation";
    // The text has a small 'c', unlike the constant's name; changing its case would address
    // another property.
    static constexpr const char* RimColor = "_Rimcolor";
    static constexpr const char* RimMax = "_RimMax";
    static constexpr const char* RimMin = "_RimMin";
    // From here on the names carry no leading underscore: they are keywords, which are switched on
    // or off rather than given a value, so they have no id accessor.
    static constexpr const char* EnableAlphaMaskStr = "Enable_AlphaMask";
    static constexpr const char* EnableUVRotationStr = "Enable_UVRotation";
    static constexpr const char* EnableUVScrollStr = "Enable_UVScroll";
    static constexpr const char* EnableUVMirror = "Enable_UVMirror";
    static constexpr const char* EnableBloom = "Enable_Bloom";

    // Each accessor asks the engine again on every call and keeps nothing. A caller that sets the
    // property often can hold on to the result, which does not change during a run.
    static int Material_Color() { return Id(ColorStr); }
    static int Material_Color_Factor() { return Id(ColorFactor); }
    static int Material_Saturation() { return Id(Saturation); }
    static int Material_SpecularPower() { return Id(SpecularPower); }
    static int Material_RimMax() { return Id(RimMax); }
    static int Material_RimMin() { return Id(RimMin); }

private:
    static int Id(const char* name) { return engine::Shader::PropertyToID(name); }
};
