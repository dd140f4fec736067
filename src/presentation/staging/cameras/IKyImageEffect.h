#pragma once
// IKyImageEffect: base of the full-screen camera effects that an image-effect
// controller (KyImageEffectControler) switches on and off by type.
#include <cstdint>

#include "engine/EnumNames.h"
#include "engine/rendering/ImageEffect.h"

TZ_ENUM(EKyImageEffectType, std::int32_t,
        (KyIET_SceneBlack, 0),
        (KyIET_BlurFocus, 1))

class IKyImageEffect : public engine::ImageEffect {
public:
    virtual EKyImageEffectType GetEffectType() const = 0;
    virtual void DoEnable() = 0;
    virtual void DoDisable() = 0;
};
