/*
 * Walks a display tree and issues cairo calls for it, starting from a context the target bitmap
 * opens with the caller's options. Each level multiplies its own alpha into the one passed down,
 * so a child at 0.5 inside a sprite at 0.5 is painted at 0.25. The root's visible flag is not
 * consulted; only children are skipped for it.
 */
#include "platform/vector/classic/DrawIntoBitmap.h"

#include "platform/vector/Symbol.h"
#include "platform/vector/classic/Sprite.h"
#include "platform/vector/classic/SymbolView.h"

namespace platform::vector::classic {

namespace {
bool drawNode(cairo_t* cr, const DisplayObject& object, double parentAlpha) {
    const double a = parentAlpha * object.alpha();
    bool ok = true;
    if (auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& f : sprite->graphics().fills()) {
            cairo_rectangle(cr, f.rect.x, f.rect.y, f.rect.width, f.rect.height);
            cairo_set_source_rgba(cr, ((f.rgb >> 16) & 0xFF) / 255.0, ((f.rgb >> 8) & 0xFF) / 255.0,
                                  (f.rgb & 0xFF) / 255.0, f.alpha * a);
            cairo_fill(cr);
        }
        for (const auto& child : sprite->childrenSnapshot()) {
            if (!child->visible()) continue;
            const display::Matrix m = child->transformationMatrix();
            cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
            cairo_save(cr);
            cairo_transform(cr, &cm);
            // The recursive call stands before ok, so a failed symbol does not stop its later
            // siblings from being drawn.
            ok = drawNode(cr, *child, a) && ok;
            cairo_restore(cr);
        }
    } else if (auto* view = dynamic_cast<const SymbolView*>(&object)) {
        Symbol symbol(view->info());
        if (a >= 1) return symbol.render(cr);
        // The group makes the symbol fade as one picture.
        cairo_push_group(cr);
        ok = symbol.render(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, a);
    }
    return ok;
}
}  // namespace

bool drawIntoBitmap(Bitmap& target, const DisplayObject& object, const DrawOptions& options) {
    auto cr = target.beginDraw(options);
    return drawNode(cr.get(), object, 1);
}

}  // namespace platform::vector::classic
