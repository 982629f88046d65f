-- Building UI from Lua: an object with a rect, an image, a text and a button.
local Ui = {}

function Ui.Run(done)
  local panel = GameObject.New("HowtoPanel")
  local rect = panel:AddComponent("RectTransform")
  rect.sizeDelta = Vector2.New(400, 200)

  local label = GameObject.New("Label")
  label.transform:SetParent(panel.transform, false)
  local text = label:AddComponent("Text")
  text.text = "Hello"
  text.fontSize = 32

  local buttonObject = GameObject.New("OkButton")
  buttonObject.transform:SetParent(panel.transform, false)
  buttonObject:AddComponent("Image")
  local button = buttonObject:AddComponent("Button")
  button.onClick:AddListener(function()
    Debug.Log("howto ui: clicked, label says " .. text.text)
    done()
  end)

  -- A script can press the button itself.
  button.onClick:Invoke()
end

return Ui
