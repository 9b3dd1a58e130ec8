/*
 * Reads and writes object IDs in the stage's collision layers, moves objects together with their
 * marks, and tests and sorts lists of objects. A call starts from a world rectangle, a point or an
 * object, which is converted to cells before a layer is touched. The functions form families whose
 * suffix picks the layers, and function pointers let the object and direction forms reuse the
 * rectangle form with the same suffix. A second group compares object outlines without using the
 * grid.
 */
#pragma once
// The collision grid's static helpers: writers, queries, one-pixel moves, rectangle tests and
// sorts. Every public member is a one-line call of a private core; they reach the stage through
// Util::gm. Conversions leave their results in scratch statics, so nothing here is reentrant.

#include "world/ManagerBase.h"

#include <vector>

// Forward declarations suffice because the header names these classes only in pointers and in a
// pointer-to-member type. Code that reaches into a layer has to include the definitions.
class GameManager;
class CollisionLayer;

class Util {
public:
    // Starts as null and has to point at the current stage before a call that reads or writes a
    // layer.
    static GameManager* gm;

    // Writers (one per layer).
    static void UpdateMapPassRange_Fix(float ulxf, float ulyf, float drxf, float dryf, int updateNum);
    // The corners are world coordinates, upper left first, and y grows upwards, so ulyf is the
    // larger y. updateNum is the number put in the cells: an object's ID marks them, 0 empties
    // them. The layer is part of the name instead of a parameter so that these functions fit
    // RangeWriter.
    static void UpdateMapPassRange_Object(float ulxf, float ulyf, float drxf, float dryf, int updateNum);
    static void UpdateMapPassRange_Trap(float ulxf, float ulyf, float drxf, float dryf, int updateNum);
    static void UpdateMapPassRange_BObj(float ulxf, float ulyf, float drxf, float dryf, int updateNum);
    static void UpdateMapPassRange_BFloor(float ulxf, float ulyf, float drxf, float dryf, int updateNum);
    static void UpdateMapPassRange_Player(float ulxf, float ulyf, float drxf, float dryf, int updateNum);

    // Works on the whole footprint at the object's current position. For hit spaces of 16 at (0,
    // 0) that is x from -16 to 15 and y from 16 down to -15, or columns 304 to 335 and rows 254 to
    // 285.
    static void UpdateMapPassMB_Fix(ManagerBase* mb, int updateNum);
    static void UpdateMapPassMB_Object(ManagerBase* mb, int updateNum);
    static void UpdateMapPassMB_Trap(ManagerBase* mb, int updateNum);
    static void UpdateMapPassMB_BObj(ManagerBase* mb, int updateNum);
    static void UpdateMapPassMB_BFloor(ManagerBase* mb, int updateNum);
    static void UpdateMapPassMB_Player(ManagerBase* mb, int updateNum);

    // No number is passed, because an empty cell has a single value, 0. Clear before changing the
    // object's position: the rectangle comes from the position at the time of the call, so a later
    // clear would miss part of the old marks.
    static void UpdateMapPassMBclear_Fix(ManagerBase* mb);
    static void UpdateMapPassMBclear_Object(ManagerBase* mb);
    static void UpdateMapPassMBclear_Trap(ManagerBase* mb);
    static void UpdateMapPassMBclear_BObj(ManagerBase* mb);
    static void UpdateMapPassMBclear_BFloor(ManagerBase* mb);
    static void UpdateMapPassMBclear_Player(ManagerBase* mb);

    // Works on the strip just outside the object on the side it is heading for, the cells a
    // one-pixel step would enter. Heading right from x = 0 with hit spaces of 16, that is column
    // 336, next to the footprint's last column 335.
    static void UpdateMapPassMBdir_Fix(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdir_Object(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdir_Trap(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdir_BObj(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdir_BFloor(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdir_Player(ManagerBase* mb, float dir);

    // Empties a strip inside the footprint along one edge. In a move it is the trailing edge that
    // has to go: heading right with a footprint of columns 304 to 335, that is column 304.
    static void UpdateMapPassMBdirInnerClear_Fix(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdirInnerClear_Object(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdirInnerClear_Trap(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdirInnerClear_BObj(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdirInnerClear_BFloor(ManagerBase* mb, float dir);
    static void UpdateMapPassMBdirInnerClear_Player(ManagerBase* mb, float dir);

    // Moves mb's marks in the layer of its type from its footprint at (oldX, oldY) to its current one.
    static void UpdateMapPass(ManagerBase* mb, float oldX, float oldY);

    // Queries.
    static bool CheckHitRange_Fix(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    // Answers yes or no for the whole rectangle; the ID lists further down tell what was hit.
    // ownID is the ID of the object asking, so that its own marks need not count as a hit.
    static bool CheckHitRange_Object(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static bool CheckHitRange_Trap(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static bool CheckHitRange_BObj(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static bool CheckHitRange_BFloor(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static bool CheckHitRange_Player(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    // The longer suffixes look in several layers in one call. The same cell can hold a different
    // ID in each layer, so a test of one layer says nothing about the others.
    static bool CheckHitRange_FixObject(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static bool CheckHitRange_ObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static bool CheckHitRange_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    // Float floors have a layer of their own, so a test without BFloor in its name does not see
    // them. The caller chooses whether they count as an obstacle.
    static bool CheckHitRange_FixObjectBFloor(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static bool CheckHitRange_FixObjectBFloorPlayer(float ulxf, float ulyf, float drxf, float dryf,
                                                    int ownID);

    // Tests a single cell. A fractional point is rounded down in x and up in y: (0.5, 0.5) falls
    // in column 320, row 269.
    static bool CheckHitPoint_Fix(float xf, float yf, int ownID);
    static bool CheckHitPoint_Object(float xf, float yf, int ownID);
    static bool CheckHitPoint_Trap(float xf, float yf, int ownID);
    static bool CheckHitPoint_BObj(float xf, float yf, int ownID);
    static bool CheckHitPoint_BFloor(float xf, float yf, int ownID);
    static bool CheckHitPoint_Player(float xf, float yf, int ownID);
    static bool CheckHitPoint_FixObject(float xf, float yf, int ownID);
    static bool CheckHitPoint_ObjectPlayer(float xf, float yf, int ownID);
    static bool CheckHitPoint_FixObjectPlayer(float xf, float yf, int ownID);
    static bool CheckHitPoint_FixObjectBFloorPlayer(float xf, float yf, int ownID);

    // Tests the cells the object stands on. In the layer of its own type those cells hold its own
    // mark, so pass its ID as ownID unless that mark should count.
    static bool CheckHitMB_Fix(ManagerBase* mb, int ownID);
    static bool CheckHitMB_Object(ManagerBase* mb, int ownID);
    static bool CheckHitMB_Trap(ManagerBase* mb, int ownID);
    static bool CheckHitMB_BObj(ManagerBase* mb, int ownID);
    static bool CheckHitMB_BFloor(ManagerBase* mb, int ownID);
    static bool CheckHitMB_Player(ManagerBase* mb, int ownID);
    static bool CheckHitMB_FixObject(ManagerBase* mb, int ownID);
    static bool CheckHitMB_FixObjectPlayer(ManagerBase* mb, int ownID);

    // Looks at the corner points instead of every cell of the rectangle. Something narrower can
    // lie between the corners unseen: marks in columns 310 to 330 touch no corner of a rectangle
    // spanning 304 to 335.
    static bool CheckHitRangeFourCorners_Fix(float pulx, float puly, float pdrx, float pdry, int ownID);
    static bool CheckHitRangeFourCorners_FixObject(float pulx, float puly, float pdrx, float pdry, int ownID);
    static bool CheckHitRangeFourCorners_Player(float pulx, float puly, float pdrx, float pdry, int ownID);

    static bool CheckHitMBFourCorners_Fix(ManagerBase* mb, int ownID);
    static bool CheckHitMBFourCorners_FixObject(ManagerBase* mb, int ownID);
    static bool CheckHitMBFourCorners_Player(ManagerBase* mb, int ownID);

    // Looks one pixel ahead without moving the object. The strip lies beyond the footprint, so the
    // object's own marks are not normally in it.
    static bool CheckHitMBdir_Fix(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_Object(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_Trap(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_BObj(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_BFloor(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_Player(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_FixObject(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_FixObjectBFloor(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_ObjectPlayer(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_FixObjectPlayer(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdir_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int ownID);

    // Looks at cells the object already covers, along the inside of one edge. This can find
    // something that overlaps it in another layer.
    static bool CheckHitMBdirInner_Fix(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_Object(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_Trap(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_BObj(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_BFloor(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_Player(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_FixObject(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_FixObjectBFloor(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_ObjectPlayer(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_FixObjectPlayer(ManagerBase* mb, float dir, int ownID);
    static bool CheckHitMBdirInner_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int ownID);

    // Reads one layer, since a cell may hold a different ID in each. There is no ownID here, so
    // the caller has to compare the result with its own ID.
    static int GetHitPointID_Fix(float xf, float yf);
    static int GetHitPointID_Object(float xf, float yf);
    static int GetHitPointID_Trap(float xf, float yf);
    static int GetHitPointID_BObj(float xf, float yf);
    static int GetHitPointID_BFloor(float xf, float yf);
    static int GetHitPointID_Player(float xf, float yf);

    // The list is returned by value, so the next query cannot disturb it, but it shows the marks
    // as they were at the time of the call.
    static std::vector<int> GetHitRangeIDList_Fix(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static std::vector<int> GetHitRangeIDList_Object(float ulxf, float ulyf, float drxf, float dryf,
                                                     int ownID);
    static std::vector<int> GetHitRangeIDList_Trap(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static std::vector<int> GetHitRangeIDList_BObj(float ulxf, float ulyf, float drxf, float dryf, int ownID);
    static std::vector<int> GetHitRangeIDList_BFloor(float ulxf, float ulyf, float drxf, float dryf,
                                                     int ownID);
    static std::vector<int> GetHitRangeIDList_FixObject(float ulxf, float ulyf, float drxf, float dryf,
                                                        int ownID);
    static std::vector<int> GetHitRangeIDList_ObjectPlayer(float ulxf, float ulyf, float drxf, float dryf,
                                                           int ownID);
    static std::vector<int> GetHitRangeIDList_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf,
                                                              int ownID);
    static std::vector<int> GetHitRangeIDList_FixObjectBFloor(float ulxf, float ulyf, float drxf, float dryf,
                                                              int ownID);
    static std::vector<int> GetHitRangeIDList_FixObjectBFloorPlayer(float ulxf, float ulyf, float drxf,
                                                                    float dryf, int ownID);
    // Levers, switch upper parts and the goal door are marked in mapPassBObj, so a query that
    // leaves this layer out does not find them.
    static std::vector<int> GetHitRangeIDList_ObjectBObj(float ulxf, float ulyf, float drxf, float dryf,
                                                         int ownID);
    static std::vector<int> GetHitRangeIDList_FixObjectBObj(float ulxf, float ulyf, float drxf, float dryf,
                                                            int ownID);

    // Names what lies in the strip ahead. Ask before the object steps, because the strip moves
    // with it.
    static std::vector<int> GetHitMBdirIDList_Fix(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_Object(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_Trap(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_BObj(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_BFloor(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_FixObject(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_ObjectPlayer(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_FixObjectPlayer(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_FixObjectBFloor(ManagerBase* mb, float dir, int ownID);
    static std::vector<int> GetHitMBdirIDList_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int ownID);

    // Turns the IDs in the strip ahead into objects. The pointers are raw and keep nothing alive,
    // so use them before a step that can remove an object from the stage.
    static std::vector<ManagerBase*> GetHitMBdirObjectList_Fix(ManagerBase* mb, float dir, int ownID);
    static std::vector<ManagerBase*> GetHitMBdirObjectList_Object(ManagerBase* mb, float dir, int ownID);
    static std::vector<ManagerBase*> GetHitMBdirObjectList_ObjectPlayer(ManagerBase* mb, float dir,
                                                                        int ownID);
    static std::vector<ManagerBase*> GetHitMBdirObjectList_FixObjectPlayer(ManagerBase* mb, float dir,
                                                                           int ownID);
    static std::vector<ManagerBase*> GetHitMBdirObjectList_FixObjectBFloor(ManagerBase* mb, float dir,
                                                                           int ownID);
    static std::vector<ManagerBase*> GetHitMBdirObjectList_FixObjectBFloorPlayer(ManagerBase* mb, float dir,
                                                                                 int ownID);

    // IDs that name no object are dropped on the way, so an empty result does not prove that the
    // rectangle is free of marks. CheckHitRange answers that question.
    static std::vector<ManagerBase*> GetHitRangeObjectList_FixObject(float ulxf, float ulyf, float drxf,
                                                                     float dryf, int ownID);
    static std::vector<ManagerBase*> GetHitRangeObjectList_Object(float ulxf, float ulyf, float drxf,
                                                                  float dryf, int ownID);
    static std::vector<ManagerBase*> GetHitRangeObjectList_ObjectBObj(float ulxf, float ulyf, float drxf,
                                                                      float dryf, int ownID);
    static std::vector<ManagerBase*> GetHitRangeObjectList_FixObjectBObj(float ulxf, float ulyf, float drxf,
                                                                         float dryf, int ownID);
    static std::vector<ManagerBase*> GetHitRangeObjectList_FixObjectPlayer(float ulxf, float ulyf, float drxf,
                                                                           float dryf, int ownID);

    // The object each ID names (IDs naming nothing are skipped), in the order of IDlist.
    static std::vector<ManagerBase*> GetObjectListForIDlist(const std::vector<int>& IDlist);

    // Steps and moves.
    static float DirX(float dir);
    // World y grows upwards and rows count downwards, so a step of +1 in y takes an object's marks
    // one row up: y = 0 is row 270, y = 1 is row 269.
    static float DirY(float dir);
    static void MoveMB(ManagerBase* mb, float dir);
    // Returns a bool where MoveMB returns nothing, so a caller that depends on the outcome has to
    // look at it.
    static bool CheckAndMoveMB(ManagerBase* mb, float dir, int ownID);
    // Moves an object one pixel with its marks, touching two strips instead of the full footprint.
    // Heading right from x = 0 with hit spaces of 16, column 304 is cleared and column 336 marked,
    // so the footprint becomes 305 to 336. Both strips are worked out from the current position,
    // so the step has to come last. The suffix must fit the type of mb, or its marks end up in a
    // layer that InvariantChecker rejects.
    static bool UpdateMapPassMBdirMove_Fix(ManagerBase* mb, float dir, bool isCheck);
    static bool UpdateMapPassMBdirMove_Object(ManagerBase* mb, float dir, bool isCheck);
    static bool UpdateMapPassMBdirMove_Trap(ManagerBase* mb, float dir, bool isCheck);
    static bool UpdateMapPassMBdirMove_BObj(ManagerBase* mb, float dir, bool isCheck);
    static bool UpdateMapPassMBdirMove_BFloor(ManagerBase* mb, float dir, bool isCheck);
    static bool UpdateMapPassMBdirMove_Player(ManagerBase* mb, float dir, bool isCheck);

    static bool UpdateMapPassMBdirMove(ManagerBase* mb, float dir, bool isCheck);

    // Rectangle tests over the per-kind lists (continuous outlines; touching is no overlap).
    static bool CheckHitCol_RangeToMB(float pulx, float puly, float pdrx, float pdry, ManagerBase* mb);
    // Compares outlines, not cells, and can disagree with the grid. With hit spaces of 16, an
    // object at x = 0.5 has its right side at 16.5 and overlaps one at x = 32 and the same height,
    // whose left side is at 16. Their columns are 304 to 335 and 336 to 367, so they share no
    // cell.
    static bool CheckHitCol_MBtoMB(ManagerBase* mb1, ManagerBase* mb2);
    // own is a pointer where the grid queries take an ID, so an object without an ID of its own,
    // such as a bullet, can be told apart too.
    static bool CheckHitCol_RangeToBlock(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToBox(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToTrap(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToShot(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    // Bullets belong to no collision layer, so they have to be found by outline.
    static bool CheckHitCol_RangeToBullet(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToFloatFloor(float pulx, float puly, float pdrx, float pdry,
                                              ManagerBase* own);
    static bool CheckHitCol_RangeToLift(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToGoalDoor(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToPlayer(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToBlockBox(float pulx, float puly, float pdrx, float pdry, ManagerBase* own);
    static bool CheckHitCol_RangeToBlockBoxPlayer(float pulx, float puly, float pdrx, float pdry,
                                                  ManagerBase* own);
    static bool CheckHitCol_RangeToBlockBoxLift(float pulx, float puly, float pdrx, float pdry,
                                                ManagerBase* own);
    static bool CheckHitCol_RangeToBlockBoxLiftPlayer(float pulx, float puly, float pdrx, float pdry,
                                                      ManagerBase* own);
    static bool CheckHitCol_RangeToBlockBoxFloatFloorLift(float pulx, float puly, float pdrx, float pdry,
                                                          ManagerBase* own);

    // The outline of mb is the rectangle tested. mb can be in the tested list itself, which is why
    // own is passed as well.
    static bool CheckHitCol_MBtoBlock(ManagerBase* mb, ManagerBase* own);
    static bool CheckHitCol_MBtoBox(ManagerBase* mb, ManagerBase* own);
    static bool CheckHitCol_MBtoTrap(ManagerBase* mb, ManagerBase* own);
    static bool CheckHitCol_MBtoShot(ManagerBase* mb, ManagerBase* own);
    static bool CheckHitCol_MBtoFloatFloor(ManagerBase* mb, ManagerBase* own);
    static bool CheckHitCol_MBtoLift(ManagerBase* mb, ManagerBase* own);
    static bool CheckHitCol_MBtoGoalDoor(ManagerBase* mb, ManagerBase* own);
    static bool CheckHitCol_MBtoPlayer(ManagerBase* mb, ManagerBase* own);

    // Sorts (the exchange sort whose order of equal keys pushing depends on).
    static std::vector<ManagerBase*>& SortListXbigToSmall(std::vector<ManagerBase*>& list);
    // The list is taken by non-const reference, so the result of a GetHit...ObjectList call cannot
    // be passed directly: store it in a variable first. std::sort is no substitute, as it may
    // arrange equal keys differently.
    static std::vector<ManagerBase*>& SortListXsmallToBig(std::vector<ManagerBase*>& list);
    static std::vector<ManagerBase*>& SortListYbigToSmall(std::vector<ManagerBase*>& list);
    static std::vector<ManagerBase*>& SortListYsmallToBig(std::vector<ManagerBase*>& list);
    static void SortListDir(std::vector<ManagerBase*>& pushList, float pushDir);

private:
    // A layer of GameManager, so one core serves all six members of a family.
    using Layer = CollisionLayer GameManager::*;
    // World rectangle, upper-left and lower-right corners, both inclusive.
    struct RectF {
        // A footprint's right and lower sides are one pixel short of the hit space: (-16, 16, 15,
        // -15) for hit spaces of 16 at the origin. SetParameterMBforCol uses the same struct for
        // the outline, (-16, 16, 16, -16), so the two kinds of result must not be exchanged.
        float ulxf, ulyf, drxf, dryf;
    };
    using RangeWriter = void (*)(float, float, float, float, int);
    using DirWriter = void (*)(ManagerBase*, float);
    using RangeTest = bool (*)(float, float, float, float, int);
    using PointTest = bool (*)(float, float, int);
    using FourCornersTest = bool (*)(float, float, float, float, int);
    using RangeIDList = std::vector<int> (*)(float, float, float, float, int);
    using RangeToTest = bool (*)(float, float, float, float, ManagerBase*);
    using SortKey = float (*)(ManagerBase*);

    // Conversions into the scratch statics.
    static bool AdjustParameterRange(float ulxf, float ulyf, float drxf, float dryf);
    // A point has its own statics, px and py, apart from the four a range uses.
    static bool AdjustParameterPoint(float pxf, float pyf);

    // The rectangles of an object, from its position and hit spaces at the moment of the call.
    static RectF SetParameterMB(ManagerBase* mb);
    // Takes the position as arguments, so the footprint at a former place can be worked out
    // without moving the object back.
    static RectF SetParameterMBat(ManagerBase* mb, float x, float y);
    static RectF SetDirParameter(ManagerBase* mb, float dir);
    static RectF SetDirParameterInner(ManagerBase* mb, float dir);
    // Left, top, right, bottom of the continuous outline.
    static RectF SetParameterMBforCol(ManagerBase* mb);

    // Writer cores.
    static void UpdateMapPassRange(Layer layer, float ulxf, float ulyf, float drxf, float dryf,
                                   int updateNum);
    // The writer brings the layer with it; this core deals with the object's rectangle and the
    // number.
    static void UpdateMapPassMB(ManagerBase* mb, int updateNum, RangeWriter writer);
    static void UpdateMapPassMBclear(ManagerBase* mb, RangeWriter writer);
    static void UpdateMapPassMBdir(ManagerBase* mb, float dir, RangeWriter writer);
    static void UpdateMapPassMBdirInnerClear(ManagerBase* mb, float dir, RangeWriter writer);
    // The layer an object of this type lives in, or nullptr.
    static Layer LayerOfType(TYPE type);
    // LayerOf in InvariantChecker.cpp keeps a table of types and layers of its own. Change a
    // type's layer in both places, or the checker will reject the marks.
    static RangeWriter RangeWriterOfType(TYPE type);

    // Query cores.
    static bool CheckHit(int x, int y, bool fix, bool _object, bool trap, bool bObj, bool bFloor, bool player,
                         int ownID);
    // The six flags follow the layer order that InvariantChecker numbers 0 to 5. They are
    // positional bools, so swapping two still compiles and queries the wrong layer.
    static bool CheckHitRange(float ulxf, float ulyf, float drxf, float dryf, bool fix, bool _object,
                              bool trap, bool bObj, bool bFloor, bool player, int ownID);
    static bool CheckHitPoint(float xf, float yf, bool fix, bool _object, bool trap, bool bObj, bool bFloor,
                              bool player, int ownID);
    // RangeTest and FourCornersTest are aliases of the same function pointer type, so the compiler
    // accepts a corner test here without complaint.
    static bool CheckHitMB(ManagerBase* mb, RangeTest test, int ownID);
    static bool CheckHitFourCorners(float pulx, float puly, float pdrx, float pdry, int ownID,
                                    PointTest test);
    static bool CheckHitMBFourCorners(ManagerBase* mb, FourCornersTest test, int ownID);
    static bool CheckHitMBdir(ManagerBase* mb, float dir, RangeTest test, int ownID);
    static bool CheckHitMBdirInner(ManagerBase* mb, float dir, RangeTest test, int ownID);
    // A Layer is a pointer to member: it selects a layer but needs a stage to apply it to. The
    // nullptr that LayerOfType can return must not be applied.
    static int GetHitPointID(float xf, float yf, Layer layer);
    static std::vector<int> GetHitRangeIDList(float ulxf, float ulyf, float drxf, float dryf, bool fix,
                                              bool _object, bool trap, bool bObj, bool bFloor, bool player,
                                              int ownID);
    static std::vector<int> GetHitMBdirIDList(ManagerBase* mb, float dir, RangeIDList query, int ownID);

    // Grid move core: clear the trailing inner strip, mark the leading outer strip, step.
    static bool UpdateMapPassMBdirMoveCore(ManagerBase* mb, float dir, bool isCheck, DirWriter innerClear,
                                           DirWriter outerWrite);

    // Rectangle test cores.
    static bool CheckHitCol(float pulx, float puly, float pdrx, float pdry, ManagerBase* own, bool block,
                            bool box, bool trap, bool cannon, bool bullet, bool floatFloor, bool lift,
                            bool jumpRamp, bool lever, bool leverFloor, bool switchOnGround,
                            bool switchUpperParts, bool deviceDoor, bool conveyor, bool goalDoor,
                            bool player);
    // Hands the outline of mb to test. The other overload takes sixteen positional flags whose
    // order is not that of TYPE: conveyor follows deviceDoor there, while CONVEYOR follows LIFT in
    // the enumeration.
    static bool CheckHitCol(ManagerBase* mb, RangeToTest test, ManagerBase* own);

    // The exchange sort every list sort is.
    static std::vector<ManagerBase*>& SortList(std::vector<ManagerBase*>& list, SortKey key,
                                               bool largestFirst);

    // Scratch results of the latest conversion; they mean nothing between calls.
    static int ulx, uly, drx, dry;
    // There is one copy for the whole program. A loop bounded by these values must not call
    // anything that converts again, or its bounds change while it runs.
    static int px, py;
};
