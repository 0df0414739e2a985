#include "flow/CameraController.h"

pw::Ref<CameraController> CameraController::instance;
bool CameraController::stop = false;

PW_TYPE(CameraController)

void CameraController::describe(pw::TypeBuilder<CameraController>& t) {
    t.classField("instance", &CameraController::instance, pw::Ref<CameraController>())
        .field("myCamera", &CameraController::myCamera)
        .classField("stop", &CameraController::stop, false)
        .requiredSetting("bgTransform", &CameraController::bgTransform)
        .op("SetCameraRelatedSettings", &CameraController::SetCameraRelatedSettings)
        .op("OnTouchMoved", &CameraController::OnTouchMoved)
        .op("OnTouchEnded", &CameraController::OnTouchEnded);
}

void CameraController::onCreate() {
    instance = this;
    isTouchEnabled = true;
}

void CameraController::onStart() {
    myCamera = pw::mainCamera();
    SetCameraRelatedSettings();
    keepViewInside();
}

void CameraController::onUpdate() {
    // Bounds computed for another screen shape would let the view past the background.
    if (pw::Screen::width() != boundsWidth_ || pw::Screen::height() != boundsHeight_) {
        SetCameraRelatedSettings();
        keepViewInside();
    }
    if (pw::Input::pressed()) {
        // The press frame only records where the drag starts; the camera moves from the next.
        OnTouchBegin(pw::Input::pointerPosition());
        return;
    }
    if (pw::Input::released()) {
        onTouchMove = false;
    } else if (onTouchMove) {
        OnTouchMoved();
    }
}

void CameraController::SetCameraRelatedSettings() {
    boundsWidth_ = pw::Screen::width();
    boundsHeight_ = pw::Screen::height();
    float halfViewWidth = myCamera->orthographicSize() * static_cast<float>(pw::Screen::width()) /
                          static_cast<float>(pw::Screen::height());
    float bgX = bgTransform->position().x;
    pw::Ref<pw::SpriteRenderer> background = bgTransform->getComponent<pw::SpriteRenderer>();
    float bgWidth = background->bounds().w;
    minimum_CameraX = halfViewWidth + (bgX - 0.5f * bgWidth);
    maximum_CameraX = (bgX + 0.5f * bgWidth) - halfViewWidth;
}

void CameraController::OnTouchBegin(pw::Vec3) {
    // A press meant for a button, or while a button still has the focus, is not a drag.
    if (pw::EventSystem::isPointerOverUi() || pw::EventSystem::selected() != nullptr || stop)
        return;
    TouchStartingPosition = pw::Input::pointerPosition();
    CameraStartingPostion = myCamera->transform().position();
    onTouchMove = true;
}

void CameraController::OnTouchMoved() {
    if (stop) return;
    currentTouchPosition = pw::Input::pointerPosition();
    float a = myCamera->screenToWorld(currentTouchPosition).x;
    float b = myCamera->screenToWorld(TouchStartingPosition).x;
    // The content follows the finger: dragging right moves the camera left.
    float x = clampX(CameraStartingPostion.x - (a - b));
    pw::Transform& camera = myCamera->transform();
    camera.setPosition({x, camera.position().y, -10});
}

void CameraController::OnTouchEnded() { onTouchMove = false; }

void CameraController::keepViewInside() {
    // The scene puts the camera where a 16:9 screen sees the start of the shop; a wider screen
    // would see past the background there, and the first swipe would make the shop jump.
    pw::Transform& camera = myCamera->transform();
    const pw::Vec3 at = camera.position();
    const float x = clampX(at.x);
    if (x != at.x) camera.setPosition({x, at.y, at.z});
}

float CameraController::clampX(float x) const {
    // The minimum is checked first: with a background narrower than the view (minimum above
    // maximum) the camera goes to the minimum for targets below it, else to the maximum.
    if (x < minimum_CameraX) return minimum_CameraX;
    if (x > maximum_CameraX) return maximum_CameraX;
    return x;
}
