-- Tweens of plain values: a number (or a BigNum, a Vector2, Vector3 or Vector4) from a start to a
-- target over a time in seconds, with a function for each step and one at the end. The sixth
-- argument is the ease, by name from the Ease table (docs/Easing.md); linear when left out.
local Tweens = {}

function Tweens.Run(done)
  local last
  TweenManager.Tavrel(0, 100, 0.25, function(value)
    last = value
  end, function()
    Debug.Log("howto tweens: reached " .. last)
    done()
  end, Ease.OutQuad)
end

return Tweens
