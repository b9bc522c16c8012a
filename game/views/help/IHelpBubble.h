#pragma once
// IHelpBubble: what the play screen asks of a hint bubble that it finds in its
// help layer. While a bubble is there the play's clock stays stopped (ending a
// pause does not start it); the screen's clear() releases every bubble, from
// the last child of the help layer to the first. A bubble's release removes it
// from the help layer.
namespace corvath::games::brambletap::views::help {

class IHelpBubble {
public:
    virtual ~IHelpBubble() = default;
    virtual void release() = 0;
};

}  // namespace corvath::games::brambletap::views::help
