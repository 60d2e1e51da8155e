// Marbles: silver discs with four sockets, a red marble in every socket that faces a pipe end;
// the empty cell is plain black.
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QConicalGradient>
#include <QRadialGradient>

namespace tubix {

namespace {

constexpr int Size = 32;
const QPointF Centre(16, 16);
constexpr double DiscRadius = 14.0;
constexpr double SocketDistance = 11.0;
constexpr double SocketRadius = 4.3;
constexpr double MarbleDistance = 11.5;
constexpr double MarbleRadius = 4.6;

QPainterPath Disc() {
    QPainterPath disc;
    disc.addEllipse(Centre, DiscRadius, DiscRadius);
    for (ConnectionMask end : EndsInOrder) {
        QPainterPath socket;
        socket.addEllipse(TowardsEnd(end, Size, SocketDistance), SocketRadius, SocketRadius);
        disc = disc.subtracted(socket);
    }
    return disc;
}

void PaintDisc(QPainter& p) {
    const QPainterPath disc = Disc();
    QLinearGradient base(4, 4, 28, 28);
    base.setColorAt(0.0, QColor(236, 238, 244));
    base.setColorAt(0.5, QColor(170, 174, 184));
    base.setColorAt(1.0, QColor(92, 96, 108));
    p.fillPath(disc, base);
    // Brushed metal: a sheen that turns round the disc.
    QConicalGradient sheen(Centre, 30);
    for (int i = 0; i <= 8; ++i)
        sheen.setColorAt(i / 8.0, i % 2 == 0 ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 40));
    p.fillPath(disc, sheen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawArc(QRectF(3.0, 3.0, 26, 26), 60 * 16, 110 * 16);
    p.setPen(QPen(QColor(40, 42, 50, 160), 1.0));
    p.drawArc(QRectF(3.0, 3.0, 26, 26), 240 * 16, 110 * 16);
    // The raised hub in the middle.
    QRadialGradient hub(Centre, 4.5, Centre + QPointF(-1.5, -1.5));
    hub.setColorAt(0.0, QColor(250, 250, 255));
    hub.setColorAt(1.0, QColor(110, 114, 126));
    p.setPen(QPen(QColor(70, 72, 84), 0.8));
    p.setBrush(hub);
    p.drawEllipse(Centre, 3.6, 3.6);
}

// A socket is a round hollow cut into the disc: a raised lip round it, lit on its upper left,
// and inside a wall that falls away into the dark, the wall facing the light catching it.
void PaintSocket(QPainter& p, ConnectionMask end) {
    const QPointF c = TowardsEnd(end, Size, SocketDistance);
    p.save();
    p.setClipPath(Disc());
    QLinearGradient lip(c + QPointF(-5, -5), c + QPointF(5, 5));
    lip.setColorAt(0.0, QColor(255, 255, 255));
    lip.setColorAt(0.5, QColor(176, 180, 190));
    lip.setColorAt(1.0, QColor(60, 62, 72));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(lip), 1.3));
    p.drawEllipse(c, SocketRadius + 0.6, SocketRadius + 0.6);
    p.restore();
    QLinearGradient wall(c + QPointF(-4, -4), c + QPointF(4, 4));
    wall.setColorAt(0.0, QColor(8, 8, 10));
    wall.setColorAt(0.55, QColor(40, 42, 48));
    wall.setColorAt(1.0, QColor(150, 154, 164));
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawEllipse(c, SocketRadius, SocketRadius);
    // The bottom of the hollow is in deep shadow.
    QRadialGradient bottom(c, SocketRadius - 0.6);
    bottom.setColorAt(0.0, Qt::black);
    bottom.setColorAt(0.8, Qt::black);
    bottom.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(bottom);
    p.drawEllipse(c, SocketRadius - 0.6, SocketRadius - 0.6);
}

// A glass marble: deep red, a sharp white reflection of the light at its upper left, a soft
// glow where the light comes through it at the lower right, dark at its rim.
void PaintMarble(QPainter& p, ConnectionMask end) {
    const QPointF c = TowardsEnd(end, Size, MarbleDistance);
    QPainterPath ball;
    ball.addEllipse(c, MarbleRadius, MarbleRadius);
    DrawSoftShadow(p, ball, {1.2, 1.6}, 1, QColor(0, 0, 0, 160), Size);
    QRadialGradient body(c, MarbleRadius, c + QPointF(-1.4, -1.6));
    body.setColorAt(0.0, QColor(255, 120, 110));
    body.setColorAt(0.3, QColor(236, 28, 30));
    body.setColorAt(0.75, QColor(150, 0, 8));
    body.setColorAt(1.0, QColor(60, 0, 4));
    p.fillPath(ball, body);
    QRadialGradient glow(c + QPointF(1.5, 1.8), 2.6);
    glow.setColorAt(0.0, QColor(255, 110, 80, 150));
    glow.setColorAt(1.0, QColor(255, 110, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c + QPointF(1.5, 1.8), 2.6, 2.6);
    QRadialGradient shine(c + QPointF(-1.6, -1.8), 1.6);
    shine.setColorAt(0.0, QColor(255, 255, 255, 255));
    shine.setColorAt(0.45, QColor(255, 255, 255, 230));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-1.6, -1.8), 1.6, 1.6);
}

} // namespace

QImage DrawMarblesTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.fillRect(0, 0, Size, Size, Qt::black);
    if (mask == 0) return tile;
    PaintDisc(p);
    for (ConnectionMask end : EndsInOrder)
        PaintSocket(p, end);
    // The marble's shadow falls to the lower right, so draw the marbles top to bottom and left to
    // right: west, north, then east, south.
    for (ConnectionMask end : {West, North, East, South}) {
        if (HasEnd(mask, end)) PaintMarble(p, end);
    }
    return tile;
}

QImage DrawMarblesMark(int scale) {
    QImage mark = NewCanvas(10, 10, scale);
    QPainter p;
    StartPainting(p, mark);
    const QPointF c(5, 5);
    QRadialGradient ball(c, 4.2, c + QPointF(-1.3, -1.4));
    ball.setColorAt(0.0, QColor(200, 230, 255));
    ball.setColorAt(0.4, QColor(40, 110, 250));
    ball.setColorAt(1.0, QColor(10, 30, 130));
    p.setPen(QPen(QColor(6, 16, 70), 1.0));
    p.setBrush(ball);
    p.drawEllipse(c, 3.9, 3.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(c + QPointF(-1.3, -1.4), 0.9, 0.7);
    return mark;
}

} // namespace tubix
