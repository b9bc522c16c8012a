#pragma once
// The layout rule builders, the only way to make rules. Each takes the rule's
// value and returns the new rule; a selector picks its unit ("px" without one):
//
//   container.addElement(logo, {$x(150)->acpx(), $top(90)->acpx(), $width(170)->rcpx()});
//
//   builder   key       order  effect (P the parent context, O the element's own)
//   $x        $x        0      x = P.X
//   $left     $x        0      as $x (it makes an $x rule)
//   $y        $y        0      y = P.Y
//   $top      $y        0      as $y (it makes a $y rule)
//   $width    $width    10     width = P.W
//   $height   $height   10     height = P.H
//   $hRatio   $hRatio   10     width = P.W; height keeps the ratio height / width
//   $fit      $fit      10     both sizes scaled by min((P.width - 2 P.W) / width,
//                              (P.height - 2 P.H) / height)
//   $right    $right    30     no x set in this pass: x = P.width - P.W - width;
//                              else width = P.width - P.X - x
//   $bottom   $bottom   30     likewise vertically
//   $pivotX   $pivotX   40     pivotX = O.X ("pct" of the element's size at the pass's start)
//   $pivotY   $pivotY   40     pivotY = O.Y
//   $hCenter  $hCenter  50     x = P.X + (P.width - width) / 2 + pivotX
//   $vCenter  $vCenter  50     y = P.Y + (P.height - height) / 2 + pivotY
//
// P.X and P.Y convert the value as a position, P.W and P.H as a floored size
// (see BasicLayoutContext). $hRatio and $fit leave the size unchanged when the
// working width or height they divide by is 0. A size that would come out
// negative (a margin wider than half the parent, a negative value) is 0. A NaN
// value reaches the element as NaN and leaves that value unchanged.
#include <memory>
#include <string_view>

#include "framework/gaming/layouts/ILayout.h"

namespace corvath::gaming::layouts {

std::shared_ptr<ILayoutUnits> $x(double value);
std::shared_ptr<ILayoutUnits> $y(double value);
std::shared_ptr<ILayoutUnits> $left(double value);
std::shared_ptr<ILayoutUnits> $top(double value);
std::shared_ptr<ILayoutUnits> $width(double value);
std::shared_ptr<ILayoutUnits> $height(double value);
std::shared_ptr<ILayoutUnits> $hRatio(double value);
std::shared_ptr<ILayoutUnits> $fit(double value);
std::shared_ptr<ILayoutUnits> $right(double value);
std::shared_ptr<ILayoutUnits> $bottom(double value);
std::shared_ptr<ILayoutUnits> $pivotX(double value);
std::shared_ptr<ILayoutUnits> $pivotY(double value);
std::shared_ptr<ILayoutUnits> $hCenter(double value);
std::shared_ptr<ILayoutUnits> $vCenter(double value);

// Selects a unit by its name ("px", "pct", "inch", "acpx", "rcpx"); any other
// name throws std::logic_error("Unknown layout unit: <name>") and leaves the
// rule as it was.
std::shared_ptr<ILayout> selectUnits(ILayoutUnits& rule, std::string_view units);

}  // namespace corvath::gaming::layouts
