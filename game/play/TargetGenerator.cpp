#include "game/play/TargetGenerator.h"

#include "engine/render/Texture2D.h"

void TargetGenerator::OnTargetKilled(TargetParticle* /*targetParticle*/) {}

void TargetGenerator::Start() { Generate(); }

void TargetGenerator::Generate() {
    const std::shared_ptr<::Texture2D> texture = Texture2D();
    if (!texture) {
        OnTargetsGenerated(0);
        return;
    }
    int count = 0;
    for (int x = 0; x < texture->width(); ++x)
        for (int y = 0; y < texture->height(); ++y)
            if (texture->GetPixel(x, y).a > 0.0f) ++count;
    OnTargetsGenerated(count);
}
