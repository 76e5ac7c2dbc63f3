/*
 * Declares the popup that moves workers to and from a building. Its rows pair each kind of worker
 * with the two labels that show it, so one pass over them redraws the preview. The choice itself
 * is not stored but read from the slider whenever it is needed.
 */
#pragma once

#include "data/city/BuildingId.h"
#include "shell/ValdrunePopupLayer.h"

#include <vector>

class YkSlider;
struct WorkerKind;

/// Sends idle workers to one building, with a preview of what they would yield, or calls all of them back.
class MyCityWorkerPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 7000000;
    // Tells the answer to the paid reset apart from the answers to other questions.
    static constexpr int kTagPaidReset = 3200101;

    /// For the farm, the mine, the marketplace or the barrack.
    static MyCityWorkerPopupLayer* create(BuildingId id) { return makeTemporary<MyCityWorkerPopupLayer>(id); }

    explicit MyCityWorkerPopupLayer(BuildingId id);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "worker.hlp"; }

private:
    struct Row {
        // Compared by address with m_kind to find the row that the slider affects.
        const WorkerKind* kind;
        YkLabelTTF* count;
        YkLabelTTF* production;
    };

    void onEnterEnd() override;

    void addTopRow(float width);
    void addKindRows(float width);
    void addSliderRow(float width);
    void resetSlider();
    int getChosenCount() const;
    void showCoolDown();

    void sliderChangeCallback();
    void okTouchCallback();
    void resetTouchCallback();
    void onAssignReply(const YkProtocol* reply);
    void onResetReply(const YkProtocol* reply);

    const WorkerKind& m_kind;
    // Filled once by addKindRows; later refreshes change only the texts of its labels.
    std::vector<Row> m_rows;
    YkLabelTTF* m_available = nullptr;
    YkLabelTTF* m_coolDown = nullptr;
    YkLabelTTF* m_added = nullptr;
    YkSlider* m_slider = nullptr;
};
