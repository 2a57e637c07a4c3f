#pragma once

// Every template the melting mode's settings and skins name, registered with the catalog in one
// place: the weapons, the effects and the falling bomb (at the picture's scale, as the static
// bombs are under the picture's generator).
namespace MeltingTemplates {

void Register(float pictureScale);

}  // namespace MeltingTemplates
