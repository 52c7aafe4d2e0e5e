#pragma once

#include <QRectF>

class QQuickItem;

// Where a toast goes so that it covers nothing the player reads or presses: the row of the
// scene nearest its centre where the toast's rectangle meets no visible text, field or button.
// What lies under an open full-screen blocker ("block") counts as background. With no free row,
// the row that covers the least.
namespace ToastPlace {

// The toast's vertical offset from the middle of `scene`, in the scene's units (up positive),
// for a toast drawn over `toast` (the rectangle it covers when centred, in the scene's space).
// Elements under `ignore` (the message layer's toasts) do not count.
double offsetFor(const QQuickItem* scene, QRectF toast, const QQuickItem* ignore);

} // namespace ToastPlace
