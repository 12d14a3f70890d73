#pragma once

#include <QtTest>

// QVERIFY, QCOMPARE, QFAIL and the QTRY_ checks return from the function they stand in, so a failure
// inside a helper would let the test function run on past it. A test calls such a helper through
// this, and ends where the helper failed. (Helpers do not skip: a QSKIP belongs in the test function.)
#define CHECKED(call)                           \
  do {                                          \
    call;                                       \
    if (QTest::currentTestFailed()) return;     \
  } while (false)
