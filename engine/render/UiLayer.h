#pragma once

class UiDrawList;

// The UI over the world. The render system asks it once per frame, right before the frame is
// drawn (so after every LateUpdate), to lay itself out and add its elements to `list`; `list` is
// null when nothing is drawn (headless), and the layout still runs.
class UiLayer {
public:
    virtual ~UiLayer() = default;
    virtual void PrepareUi(UiDrawList* list) = 0;
};
