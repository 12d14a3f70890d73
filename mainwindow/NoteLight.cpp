/*
 * Keeps the light unfocusable and passes every key press on to its parent.
 */
#include "mainwindow/NoteLight.h"

#include <QKeyEvent>

NoteLight::NoteLight(QWidget* parent, int index) : IndexedPress<QRadioButton>(parent, index) { setFocusPolicy(Qt::NoFocus); }

void NoteLight::keyPressEvent(QKeyEvent* event) { event->ignore(); }
