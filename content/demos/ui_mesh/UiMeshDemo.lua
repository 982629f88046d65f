-- The UI mesh seen from a script (script mode: --lua-dir content/demos/ui_mesh --main UiMeshDemo):
-- a panel that adapts to a wide screen, a linked label clicked through injected input, and an
-- outlined text whose vertex count shows the eight shadow copies.
UiMeshDemo = {frame = 0, clicked = "nothing"}

local function Rect(name, parent, w, h)
  local go = GameObject.New(name)
  local rt = go:AddComponent("RectTransform")
  if parent ~= nil then go.transform:SetParent(parent.transform, false) end
  rt.sizeDelta = Vector2.New(w, h)
  return go, rt
end

function UiMeshDemo.Start()
  -- A 2340 x 1080 phone: the 1280 x 720 design keeps its aspect, scaled to the screen's shape.
  Screen.SetResolution(2340, 1080)
  local panel, panelRect = Rect("Panel", nil, 0, 0)
  panel:AddComponent("UIAdaptation")
  UiMeshDemo.panel = panelRect.sizeDelta.x .. "x" .. panelRect.sizeDelta.y
  Debug.Log("UiMeshDemo: adapted panel " .. UiMeshDemo.panel)

  -- An 800 x 600 overlay canvas: its pixels are the screen's from the lower-left corner.
  local canvas, canvasRect = Rect("Canvas", nil, 800, 600)
  canvasRect.anchoredPosition = Vector2.New(400, 300)
  canvas:AddComponent("Canvas")
  GameObject.New("EventSystem"):AddComponent("EventSystem")

  DravikGame.LinkImageText.funLoadSprite = function(name)
    Debug.Log("UiMeshDemo: sprite " .. name .. " asked for")
    return nil
  end
  local label = Rect("Label", canvas, 400, 100)  -- centred on the canvas: x 200..600, top at y 350
  local link = label:AddComponent("LinkImageText")
  link.fontSize = 20
  link.onHrefClick:AddListener(function(name) UiMeshDemo.clicked = name end)
  link.text = "Visit the <a href=shop>shop</a> now <quad name=coin size=20 width=1 ab name=icons/>"

  local title = Rect("Title", canvas, 400, 40)
  title.transform.localPosition = Vector3.New(0, 200, 0)
  UiMeshDemo.title = title:AddComponent("Text")
  UiMeshDemo.title.text = "Outlined"
  title:AddComponent("Outline8")
end

function UiMeshDemo.Update()
  UiMeshDemo.frame = UiMeshDemo.frame + 1
  if UiMeshDemo.frame < 2 then return end  -- the meshes are built in the first frame's late phase
  local events = EventSystem.current
  -- "Visit the " is 77 pixels of the built-in font at size 20, "shop" the next 40.
  events:InjectClick(Vector2.New(250, 340))  -- on "Visit": no link
  events:InjectClick(Vector2.New(297, 340))  -- on "shop"
  Debug.Log("UiMeshDemo: clicked " .. UiMeshDemo.clicked .. ", " .. UiMeshDemo.title.vertexCount ..
    " outline vertices, panel " .. UiMeshDemo.panel)
  Application.Quit()
end
